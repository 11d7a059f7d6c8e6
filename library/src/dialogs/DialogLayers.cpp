/*
 * Manages a form's stacked dialog layers and the shared pieces of overlays. A container layout,
 * found by name or created on first use, holds DialogLayerCount child layouts whose names end in
 * their index. DialogLayer brings the container to the front and returns one of its layers, and
 * OverlayHost maps a z-index to a layer or to the form itself. ShowOverlayOn and
 * CreateDimBackground give each overlay its parent, its stacking order and a dimmed background.
 */
#include <kokit/dialogs/DialogLayers.h>

#include <kokit/core/Helpers.h>
#include <kokit/framework/Application.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/Rectangle.h>

#include <stdexcept>

namespace kokit {

namespace {

// A layout that fills its parent and ignores hits, so empty layers let clicks through to what lies
// below.
fw::TLayout* CreateLayerLayout(fw::TFmxObject& form, fw::TFmxObject& parent,
                               const std::string& name) {
    auto* layout = new fw::TLayout(&form);
    layout->SetName(name);
    layout->SetParent(&parent);
    layout->SetAlign(fw::TAlignLayout::Contents);
    layout->SetHitTest(false);
    return layout;
}

// Because the lookup is by name, only the first call on a form builds the layers; a component of
// that name with another type throws instead of being replaced.
fw::TLayout& LayerContainer(fw::TFmxObject& form) {
    if (fw::TComponent* found = form.FindComponent(DialogLayerContainerName)) {
        if (auto* container = dynamic_cast<fw::TLayout*>(found)) return *container;
        throw fw::EComponentError(std::string("The component \"") + DialogLayerContainerName +
                                  "\" exists but is not a layout");
    }
    fw::TLayout* container = CreateLayerLayout(form, form, DialogLayerContainerName);
    // Each new layer is brought to the front, so higher indices stack above lower ones.
    for (int i = 0; i < DialogLayerCount; ++i)
        CreateLayerLayout(form, *container, DialogLayerNamePrefix + std::to_string(i))
            ->BringToFront();
    return *container;
}

} // namespace

fw::TLayout& DialogLayer(fw::TFmxObject& form, int index) {
    if (index < 0 || index >= DialogLayerCount)
        throw std::out_of_range("There is no dialog layer " + std::to_string(index) +
                                "; layers are numbered 0 to 9");
    fw::TLayout& container = LayerContainer(form);
    // Raised on every call so the layers cover controls added to the form since the last call.
    container.BringToFront();
    auto* layer = dynamic_cast<fw::TLayout*>(
        form.FindComponent(DialogLayerNamePrefix + std::to_string(index)));
    if (!layer)
        throw fw::EComponentError("The dialog layer " + std::to_string(index) +
                                  " of the form is missing or not a layout");
    return *layer;
}

// FormLayer puts the overlay directly on the form; values below it, or from DialogLayerCount up,
// show a message and fall back to the form instead of throwing.
fw::TFmxObject& OverlayHost(fw::TFmxObject& form, int aZIndex) {
    if (aZIndex == FormLayer) return form;
    if (aZIndex < FormLayer || aZIndex >= DialogLayerCount) {
        fw::ShowMessage(DialogLayerRangeMessage);
        return form;
    }
    return DialogLayer(form, aZIndex);
}

// Order matters: the background is raised first and the layout after it, so the overlay's content
// sits above the dim rectangle.
void ShowOverlayOn(fw::TFmxObject& host, fw::TControl& background, fw::TControl& layout) {
    background.SetParent(&host);
    background.SetVisible(true);
    background.BringToFront();
    layout.SetParent(&host);
    layout.BringToFront();
    layout.SetVisible(true);
}

// HitTest on the background catches clicks aimed at the controls beneath the overlay.
fw::TRectangle* CreateDimBackground(fw::TFmxObject& form, const std::string& name) {
    auto* background = new fw::TRectangle(&form);
    background->SetName(name);
    background->SetParent(&form);
    background->Stroke().SetKind(fw::TBrushKind::None);
    background->Fill().SetColor(DimBackgroundColor);
    background->SetOpacity(DimBackgroundOpacity);
    background->SetHitTest(true);
    background->SetAlign(fw::TAlignLayout::Contents);
    return background;
}

} // namespace kokit
