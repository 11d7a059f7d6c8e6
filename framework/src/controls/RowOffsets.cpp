#include "RowOffsets.h"

#include <bit>
#include <utility>

namespace kokit::fw {

namespace {
std::size_t LowBit(std::size_t i) {
    return i & (~i + 1);
}
} // namespace

double TRowOffsets::Top(std::size_t row) const {
    EnsureTree();
    double sum = 0;
    for (std::size_t i = row; i > 0; i -= LowBit(i))
        sum += FTree[i];
    return sum;
}

std::size_t TRowOffsets::RowAt(double y) const {
    EnsureTree();
    // Descends the tree: the largest prefix of rows whose heights add up to no more than y.
    std::size_t row = 0;
    double remaining = y;
    for (std::size_t step = std::bit_floor(Count()); step > 0; step >>= 1) {
        const std::size_t next = row + step;
        if (next <= Count() && FTree[next] <= remaining) {
            row = next;
            remaining -= FTree[next];
        }
    }
    return y < 0 ? 0 : row;
}

void TRowOffsets::Clear() {
    FHeights.clear();
    FTree.assign(1, 0);
    FStale = false;
}

void TRowOffsets::Assign(std::vector<double> heights) {
    FHeights = std::move(heights);
    FStale = true;
}

void TRowOffsets::Append(double height) {
    FHeights.push_back(height);
    if (FStale) return;
    // The new node covers (i - lowbit(i), i]: the rows before it in that span are
    // already summed in the tree.
    const std::size_t i = FHeights.size();
    FTree.push_back(height + Top(i - 1) - Top(i - LowBit(i)));
}

void TRowOffsets::Insert(std::size_t row, double height) {
    FHeights.insert(FHeights.begin() + std::ptrdiff_t(row), height);
    FStale = true;
}

void TRowOffsets::Erase(std::size_t row) {
    FHeights.erase(FHeights.begin() + std::ptrdiff_t(row));
    FStale = true;
}

void TRowOffsets::SetHeight(std::size_t row, double height) {
    const double change = height - FHeights[row];
    FHeights[row] = height;
    if (FStale || change == 0) return;
    for (std::size_t i = row + 1; i < FTree.size(); i += LowBit(i))
        FTree[i] += change;
}

void TRowOffsets::Rebuild() const {
    // Linear construction: each node hands its sum on to its parent.
    FTree.assign(FHeights.size() + 1, 0);
    for (std::size_t i = 1; i < FTree.size(); ++i) {
        FTree[i] += FHeights[i - 1];
        if (const std::size_t parent = i + LowBit(i); parent < FTree.size())
            FTree[parent] += FTree[i];
    }
    FStale = false;
}

} // namespace kokit::fw
