#pragma once
// TKoDialogToast: a short message in a rounded dark box on the owner form that fades in
// (0.1 s), stays Delay seconds, fades out (0.2 s) and frees itself. A form shows one toast
// at a time: a new message while one shows replaces its text, keeps its colours and starts
// again at the fade-in. Callable from any thread: a call from another thread is handed to
// the main thread.

#include <kokit/dialogs/DialogTypes.h>
#include <kokit/framework/Component.h>
#include <kokit/framework/Types.h>

#include <string>

namespace kokit {

inline constexpr const char* ToastName = "Toast";
inline constexpr float ToastFadeInSeconds = 0.1f, ToastFadeOutSeconds = 0.2f;

class TKoDialogToast : public fw::TComponent {
public:
    explicit TKoDialogToast(fw::TComponent* AOwner);

    const std::string& Author() const;
    const std::string& Version() const;

    fw::TAlphaColor FillColor() const { return FFillColor; }
    void SetFillColor(fw::TAlphaColor v) { FFillColor = v; }
    fw::TAlphaColor FontColor() const { return FFontColor; }
    void SetFontColor(fw::TAlphaColor v) { FFontColor = v; }
    TPlace Place() const { return FPlace; }
    void SetPlace(TPlace v) { FPlace = v; }
    /// Seconds the toast stays fully visible.
    float Delay() const { return FDelay; }
    void SetDelay(float v) { FDelay = v; }

    /// Shows astr. Delay1 0, colour 0 and PlError stand for the properties.
    void show(const std::string& astr, float Delay1 = 0, fw::TAlphaColor aFillColor = 0,
              fw::TAlphaColor aFontColor = 0, TPlace aplace = TPlace::PlError);

private:
    void ShowOnMainThread(const std::string& astr, float delay, fw::TAlphaColor fill,
                          fw::TAlphaColor font, TPlace place);

    fw::TComponent* Faform;
    fw::TAlphaColor FFillColor = 0xFF666666;
    fw::TAlphaColor FFontColor = 0xFFFFFFFF;
    float FDelay = 1.0f;
    TPlace FPlace = TPlace::PlCenter;
};

} // namespace kokit
