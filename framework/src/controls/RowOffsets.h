#pragma once
// Where the rows of a long list lie: a Fenwick tree over the row heights, so that the
// top of a row and the row at a height are found in O(log n) and one row changing its
// height costs O(log n) too. Appending keeps the tree; inserting or removing in the
// middle only marks it for one O(n) rebuild on the next question, so a batch of such
// changes costs a single rebuild. Sums are doubles: a hundred thousand rows reach
// heights where floats lose whole units.

#include <cstddef>
#include <vector>

namespace kokit::fw {

class TRowOffsets {
public:
    std::size_t Count() const { return FHeights.size(); }
    double Height(std::size_t row) const { return FHeights[row]; }
    /// The sum of the heights of the rows before row (row == Count(): the total).
    double Top(std::size_t row) const;
    double Total() const { return Top(Count()); }
    /// The row that covers y: the first whose bottom lies below y. Count() when y is at
    /// or past the total; 0 for negative y.
    std::size_t RowAt(double y) const;

    void Clear();
    /// Replaces every height at once (one linear rebuild).
    void Assign(std::vector<double> heights);
    void Append(double height);
    void Insert(std::size_t row, double height);
    void Erase(std::size_t row);
    void SetHeight(std::size_t row, double height);

private:
    /// Makes the tree match the heights again after a change in the middle.
    void Rebuild() const;
    void EnsureTree() const {
        if (FStale) Rebuild();
    }

    std::vector<double> FHeights;
    // Fenwick tree, 1-based: FTree[i] sums the heights of rows (i - lowbit(i), i].
    mutable std::vector<double> FTree{0};
    mutable bool FStale = false;
};

} // namespace kokit::fw
