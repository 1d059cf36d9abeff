# The display module reads the attached displays and their EDID through the
# operating-system layer's base.
target_link_libraries(quarzel_engine PRIVATE tintorra_os_base)
