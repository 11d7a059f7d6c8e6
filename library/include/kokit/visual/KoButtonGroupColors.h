#pragma once
// A group member's own fill, text 1 font and stroke colours, kept while the member shows
// its group's selection colours (GroupSelectedColor, GroupSelectedFontColor,
// GroupSelectedBorderColor). Only the parts whose group colour is set (non-zero) change.

#include <kokit/framework/Types.h>

#include <array>

namespace kokit {

class TKoButton;

enum class TGroupColorPart { Fill, Font, Border };

class TKoButtonGroupColors {
public:
    /// Marks a part whose own colour is not saved.
    static constexpr fw::TAlphaColor NothingSaved = 0x88888888;

    explicit TKoButtonGroupColors(TKoButton& AButton) : FButton(AButton) {}
    TKoButtonGroupColors(const TKoButtonGroupColors&) = delete;
    TKoButtonGroupColors& operator=(const TKoButtonGroupColors&) = delete;

    /// Saves the own colour of every part that has a group colour and nothing saved yet.
    /// Saved once: later calls keep what the first one saved.
    void SaveOwnColors();
    /// Gives back the saved own colour of every part that has a group colour.
    void RestoreOwnColors();
    /// Shows every group colour that is set.
    void ShowSelectedColors();
    /// A group colour was changed on a member that shows it (checked) or not.
    void GroupColorChanged(TGroupColorPart Part, bool Showing);

private:
    static constexpr std::size_t PartCount = 3;
    static constexpr TGroupColorPart Parts[PartCount] = {
        TGroupColorPart::Fill, TGroupColorPart::Font, TGroupColorPart::Border};
    static std::size_t Index(TGroupColorPart part) { return std::size_t(part); }
    fw::TAlphaColor GroupColor(TGroupColorPart part) const;
    fw::TAlphaColor OwnColor(TGroupColorPart part) const;
    void SetOwnColor(TGroupColorPart part, fw::TAlphaColor color);
    void Restore(TGroupColorPart part);

    TKoButton& FButton;
    std::array<fw::TAlphaColor, PartCount> FSaved{NothingSaved, NothingSaved, NothingSaved};
};

} // namespace kokit
