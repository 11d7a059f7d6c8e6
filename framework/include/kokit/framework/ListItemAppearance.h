#pragma once
// How every row of a list view looks: the element templates ("T", "D", "I") that rows
// are drawn with unless a row has its own copies. TListItemAppearance shows the text on
// the left (detail and image hidden); TImageListItemAppearance puts a picture before it.

#include <kokit/framework/ListItemObjects.h>

namespace kokit::fw {

class TListItemAppearance {
public:
    static constexpr float TextSize = 15;
    static constexpr float DetailSize = 13;

    TListItemAppearance();
    virtual ~TListItemAppearance() = default;
    TListItemAppearance(const TListItemAppearance&) = delete;
    TListItemAppearance& operator=(const TListItemAppearance&) = delete;

    /// The templates. Changing one redraws every row that has no elements of its own.
    TListItemObjects& Objects() { return FObjects; }
    const TListItemObjects& Objects() const { return FObjects; }

private:
    TListItemObjects FObjects;
};

/// Rows with a picture at the left ("I", ImageSize square) and the text after it.
class TImageListItemAppearance : public TListItemAppearance {
public:
    static constexpr float ImageSize = 32;
    static constexpr float ImageTextGap = 10;

    TImageListItemAppearance();
};

} // namespace kokit::fw
