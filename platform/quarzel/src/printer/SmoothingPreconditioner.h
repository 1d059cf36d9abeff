#pragma once

#include <cstddef>
#include <vector>

namespace quarzel::printer {

// The inverse of c I + mu K on a lattice of `points` per axis, where K sums
// the squared second differences along every axis: the lattice fit's
// normal matrix with its data term spread evenly over the nodes. K is a sum
// of one one-dimensional operator per axis, so one symmetric
// eigendecomposition of that small operator diagonalises the whole matrix,
// and the inverse costs a transform along each axis, forth and back.
class SmoothingPreconditioner
{
public:
    SmoothingPreconditioner(int dims, int points, double c, double mu);

    // z = (c I + mu K)^-1 r over all nodes (first axis slowest); scratch
    // holds as many values as the lattice has nodes.
    void apply(const std::vector<double>& r, std::vector<double>& z, std::vector<double>& scratch) const;

private:
    // Multiplies every line along every axis by the eigenvectors (forward:
    // into eigen coordinates, else back).
    void transform(std::vector<double>& from, std::vector<double>& to, bool forward) const;
    // One axis of the transform: the last (lines of adjacent values), or
    // one whose lines' values lie stride apart.
    void transformLastAxis(const std::vector<double>& from, std::vector<double>& to,
                           const std::vector<double>& rows) const;
    void transformAxis(const std::vector<double>& from, std::vector<double>& to,
                       const std::vector<double>& rows, std::size_t stride) const;

    int dims_;
    std::size_t points_;
    std::size_t nodeCount_;
    // Eigenvectors of the one-dimensional operator, column j the j-th,
    // row-major points x points.
    std::vector<double> vectors_;
    // The same transposed, row-major: row i the i-th eigenvector.
    std::vector<double> transposed_;
    // 1 / (c + mu * the sum of the axes' eigenvalues), per node.
    std::vector<double> inverse_;
};

} // namespace quarzel::printer
