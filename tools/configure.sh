# Sourced by run.sh and test.sh. Configures a preset's build folder only when it is new: afterwards the build
# itself re-runs CMake whenever a CMakeLists.txt, a folder of the tree or another configure input changes, so
# a second start with nothing changed builds nothing.
configure_once() {
  local preset=$1 folder
  # The binary folders of CMakePresets.json; a preset not named here is configured every time.
  case $preset in
    default) folder=build ;;
    sanitize) folder=build-sanitize ;;
    *) folder= ;;
  esac
  if [ -z "$folder" ] || [ ! -f "$folder/build.ninja" ] || [ ! -f "$folder/CMakeCache.txt" ]; then
    cmake --preset "$preset" >/dev/null
  fi
}
