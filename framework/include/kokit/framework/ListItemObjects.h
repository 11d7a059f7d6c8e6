#pragma once
// The drawn elements of a list view row: the text "T" (the item's Text), the detail "D"
// (its Detail) and the image "I" (its Bitmap). Each can be shown or hidden, sized and
// placed within the row. An appearance holds one set as templates; a row that is asked
// for its own set starts from copies of them.

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Font.h>
#include <kokit/framework/Types.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kokit::fw {

class TListItemObjects;

/// Where an element sits along one direction of its row before PlaceOffset moves it.
enum class TListItemAlign { Leading, Center, Trailing };

/// How a row's picture fills its element.
enum class TImageScalingMode { Original, Stretch, StretchWithAspect };

namespace ListItemObjectNames {
inline constexpr std::string_view Text = "T";
inline constexpr std::string_view Detail = "D";
inline constexpr std::string_view Image = "I";
} // namespace ListItemObjectNames

class TListItemObject {
public:
    virtual ~TListItemObject() = default;

    const std::string& Name() const { return FName; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool v);
    /// Moves the element from its aligned place (units, right and down positive).
    TPointF PlaceOffset() const { return FPlaceOffset; }
    void SetPlaceOffset(TPointF v);
    /// 0 stretches the element from its place to the far edge of the row's content.
    float Width() const { return FWidth; }
    void SetWidth(float v);
    float Height() const { return FHeight; }
    void SetHeight(float v);
    TListItemAlign Align() const { return FAlign; }
    void SetAlign(TListItemAlign v);
    TListItemAlign VertAlign() const { return FVertAlign; }
    void SetVertAlign(TListItemAlign v);

    /// Where the element lies in a row whose content (the row less the list view's
    /// ItemSpaces) has the given size, in content coordinates.
    TRectF LocalRect(TSizeF content) const;

protected:
    explicit TListItemObject(std::string_view name) : FName(name) {}
    TListItemObject(const TListItemObject& other);
    TListItemObject& operator=(const TListItemObject&) = delete;
    /// Tells the set this element belongs to (and so the list view) that it changed.
    void Changed() const;

private:
    friend class TListItemObjects;
    std::string FName;
    bool FVisible = true;
    TPointF FPlaceOffset;
    float FWidth = 0, FHeight = 0;
    TListItemAlign FAlign = TListItemAlign::Leading;
    TListItemAlign FVertAlign = TListItemAlign::Center;
    TListItemObjects* FOwner = nullptr;
};

/// A text element: how the row's text or detail is drawn in its box.
class TListItemText : public TListItemObject {
public:
    explicit TListItemText(std::string_view name);
    TListItemText(const TListItemText& other) = default;

    TAlphaColor TextColor() const { return FTextColor; }
    void SetTextColor(TAlphaColor v);
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& v);
    TTextAlign TextAlign() const { return FTextAlign; }
    void SetTextAlign(TTextAlign v);
    TTextAlign TextVertAlign() const { return FTextVertAlign; }
    void SetTextVertAlign(TTextAlign v);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool v);
    TTextTrimming Trimming() const { return FTrimming; }
    void SetTrimming(TTextTrimming v);

private:
    TAlphaColor FTextColor = TAlphaColors::Black;
    TFont FFont;
    TTextAlign FTextAlign = TTextAlign::Leading;
    TTextAlign FTextVertAlign = TTextAlign::Center;
    bool FWordWrap = false;
    TTextTrimming FTrimming = TTextTrimming::Character;
};

/// The image element: shows the item's Bitmap, or this element's own picture when the
/// item has none (one picture many rows share, such as a tick).
class TListItemImage : public TListItemObject {
public:
    TListItemImage();
    TListItemImage(const TListItemImage& other) = default;

    const std::shared_ptr<const TBitmap>& Bitmap() const { return FBitmap; }
    /// Shares the picture (no copy); nullptr for none.
    void SetBitmap(std::shared_ptr<const TBitmap> v);
    /// Copies the picture.
    void SetBitmap(const TBitmap& v) { SetBitmap(std::make_shared<const TBitmap>(v)); }
    TImageScalingMode ScalingMode() const { return FScalingMode; }
    void SetScalingMode(TImageScalingMode v);

private:
    std::shared_ptr<const TBitmap> FBitmap;
    TImageScalingMode FScalingMode = TImageScalingMode::StretchWithAspect;
};

/// The three elements of a row.
class TListItemObjects {
public:
    TListItemObjects();
    /// Copies the elements' settings, not OnChanged.
    TListItemObjects(const TListItemObjects& other);
    TListItemObjects& operator=(const TListItemObjects&) = delete;

    TListItemText& TextObject() { return FText; }
    const TListItemText& TextObject() const { return FText; }
    TListItemText& DetailObject() { return FDetail; }
    const TListItemText& DetailObject() const { return FDetail; }
    TListItemImage& ImageObject() { return FImage; }
    const TListItemImage& ImageObject() const { return FImage; }
    /// The element named "T", "D" or "I"; nullptr for any other name.
    TListItemObject* FindObject(std::string_view name);
    /// The topmost visible element at point (content coordinates) in a row whose content
    /// has the given size; nullptr when the point hits none.
    TListItemObject* ObjectAtPoint(TSizeF content, TPointF point);
    /// The elements in painting order (image, text, detail); hit testing goes backwards.
    std::array<const TListItemObject*, 3> Drawables() const { return {&FImage, &FText, &FDetail}; }
    std::array<TListItemObject*, 3> Drawables() { return {&FImage, &FText, &FDetail}; }

    /// After any element changed.
    std::function<void()> OnChanged;

private:
    friend class TListItemObject;
    void Adopt();

    TListItemImage FImage;
    TListItemText FText, FDetail;
};

} // namespace kokit::fw
