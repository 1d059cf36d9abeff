#pragma once

#include "printer/LatticeNormalMatrix.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace quarzel::printer {

// A multigrid V-cycle for a lattice fit's normal matrix, the preconditioner
// of its conjugate gradients where samples leave cells empty. The coarse
// levels halve the lattice's intervals until a small one is left, solved
// directly; each reads the samples through its own lattice, which on these
// nested simplices equals the fine rows times the prolongation, and carries
// the smoothing term at the weight the fit itself gives that lattice. Chebyshev
// steps over Jacobi smooth each level, the same before and after the
// coarse correction, so that the cycle stays symmetric and positive.
class LatticeMultigrid
{
public:
    // Per-caller vectors, one set for each thread that applies the cycle
    // (the finest level's x and b are the caller's own, left empty here).
    struct Workspace
    {
        std::vector<std::vector<double>> x, b, r, d, t;
    };

    // Null where the lattice does not halve down to a lattice small
    // enough to solve directly, or that one is singular.
    static std::unique_ptr<LatticeMultigrid> create(const LatticeNormalMatrix& fine,
                                                    const std::vector<std::vector<double>>& samples,
                                                    const std::vector<double>& sampleWeights);
    ~LatticeMultigrid();

    Workspace workspace() const;
    // z = the cycle applied to r.
    void apply(const std::vector<double>& r, std::vector<double>& z, Workspace& work) const;

private:
    struct Level;
    LatticeMultigrid();
    // Points per axis of each level, finest first; empty where the lattice
    // does not halve down to one small enough.
    static std::vector<int> coarsening(const LatticeNormalMatrix& fine);
    static void prolongation(Level& level, int finePoints, int coarsePoints);
    static bool smoothingBounds(Level& level);
    bool factorCoarsest();
    // x = the cycle from this level down applied to b.
    void cycle(std::size_t level, std::vector<double>& x, const std::vector<double>& b,
               Workspace& work) const;
    // Chebyshev steps on x towards solving the level's matrix for b.
    void smooth(std::size_t level, std::vector<double>& x, const std::vector<double>& b,
                Workspace& work) const;
    // Calls visit(node, coarse node, weight) for the prolongation from
    // level l + 1 to level l.
    template <class Visit> void forEachProlongation(std::size_t level, Visit visit) const;
    void solveCoarsest(std::vector<double>& x, const std::vector<double>& b) const;

    std::vector<Level> levels_;
    // Cholesky factor of the coarsest matrix, row-major lower triangle.
    std::vector<double> factor_;
    std::size_t coarsestSize_ = 0;
};

} // namespace quarzel::printer
