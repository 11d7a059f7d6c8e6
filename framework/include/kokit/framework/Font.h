#pragma once
// A font request: family, size and style. Sizes are device-independent pixels, the
// unit every control measures in, not typographic points.

#include <kokit/framework/Types.h>

#include <functional>
#include <string>

namespace kokit::fw {

class TFont {
public:
    /// A sans family that covers Chinese, so CJK captions never fall back to boxes.
    static constexpr const char* DefaultFamily = "Noto Sans CJK SC";
    static constexpr float DefaultSize = 12;

    TFont() = default;
    TFont(std::string family, float size, TFontStyles style = {});
    /// Copies the values, not the OnChanged handler.
    TFont(const TFont& other);
    /// Same as Assign: the handler stays and is told about the change.
    TFont& operator=(const TFont& other);

    void Assign(const TFont& other);
    bool SameValues(const TFont& other) const;

    const std::string& Family() const { return FFamily; }
    void SetFamily(const std::string& family); // empty selects DefaultFamily
    float Size() const { return FSize; }
    void SetSize(float size); // values below 0 count as 0
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);

    std::function<void()> OnChanged;

private:
    void Changed() const;

    std::string FFamily = DefaultFamily;
    float FSize = DefaultSize;
    TFontStyles FStyle;
};

} // namespace kokit::fw
