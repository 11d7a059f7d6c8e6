/*
 * A modal file-open dialog: a top bar with an Up button and the current path, a list of folders
 * and matching files, and a bottom bar with a filter box and OK and Cancel. SetFolder normalises
 * the path, refits the path label and re-lists; Relist fills the list from ListFolder with the
 * active filter and picks an icon per entry. A folder tap enters it, while a second tap on a file,
 * OK or Return accepts it, storing the file name and remembering its folder for the next dialog.
 * RunFileChooser builds the form under the application, runs it modally, frees it and returns the
 * chosen path, if any.
 */
#include <kokit/framework/Application.h>
#include <kokit/framework/ComboBox.h>
#include <kokit/framework/FileChooser.h>
#include <kokit/framework/Label.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/ListView.h>
#include <kokit/framework/ModalLoop.h>
#include <kokit/framework/PushButton.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/TextLayout.h>

#include "../controls/PhoneLook.h"
#include "FileChooserIcons.h"
#include "FolderListing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace kokit::fw {

namespace fs = std::filesystem;

namespace {
constexpr float BarHeight = 52, BarPadding = 8, ButtonWidth = 88, UpButtonWidth = 64;
constexpr float RowHeight = 52, PathTextSize = 14;
constexpr const char* DefaultTitle = "Open";
constexpr const char* EmptyFolderText = "No folders or matching files here";
constexpr const char* UnreadableFolderText = "This folder cannot be opened: ";
constexpr const char* Ellipsis = "\u2026";
constexpr std::array<std::string_view, 6> PictureExtensions{".png", ".jpg", ".jpeg",
                                                            ".bmp", ".gif", ".webp"};

// The folder of the file chosen last, so that the next dialog starts there. Main thread
// only, like every form.
fs::path& LastFolder() {
    // Empty until a file has been accepted.
    static fs::path folder;
    return folder;
}

// Tried in order: the last folder if it is still a directory, then HOME, then the current path; if
// that fails too, the result is empty.
fs::path StartFolder() {
    std::error_code error;
    if (!LastFolder().empty() && fs::is_directory(LastFolder(), error)) return LastFolder();
    if (const char* home = std::getenv("HOME"); home && fs::is_directory(home, error)) return home;
    return fs::current_path(error);
}

// The extension is lowercased first, so "Photo.JPG" counts as a picture.
bool IsPicture(const fs::path& name) {
    std::string extension = name.extension().string();
    for (char& c : extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return std::find(PictureExtensions.begin(), PictureExtensions.end(), extension) !=
           PictureExtensions.end();
}

/// The path as it fits in width: leading folders give way to an ellipsis, so the end,
/// where the user is, stays readable.
std::string FittedPath(const fs::path& path, const TFont& font, float width) {
    const auto fits = [&](const std::string& text) { return MeasureText(text, font).Width <= width; };
    std::string text = path.string();
    if (fits(text)) return text;
    // The last folder's name stays even when it alone is too long (the label trims it).
    std::string tail;
    // Walks the parts from the end, prefixing each to the tail, and keeps the last candidate that
    // fit: for "/home/u/docs/work" it may settle on "…/docs/work". It stops at the root part or at
    // the first candidate too wide.
    for (auto it = path.end(); it != path.begin();) {
        --it;
        if (it->has_root_directory()) break;
        const std::string longer = tail.empty() ? it->string() : it->string() + "/" + tail;
        const std::string candidate = std::string(Ellipsis) + "/" + longer;
        // The first part is kept even when it does not fit, so at least one folder name always
        // shows.
        if (!tail.empty() && !fits(candidate)) break;
        tail = longer;
        text = candidate;
    }
    return text;
}

/// A bar across the top or bottom of the form, with a hairline on its side to the list.
TRectangle* AddBar(TFileChooserForm* form, TAlignLayout align) {
    auto* bar = new TRectangle(form);
    bar->SetParent(form);
    bar->SetAlign(align);
    bar->SetHeight(BarHeight);
    bar->SetPadding({BarPadding, BarPadding, BarPadding, BarPadding});
    bar->Fill().SetColor(look::Surface);
    bar->Stroke().SetColor(look::Separator);
    // The hairline is drawn only on the side facing the list.
    bar->SetSides({align == TAlignLayout::Top ? TSide::Bottom : TSide::Top});
    return bar;
}

TPushButton* AddButton(TFileChooserForm* form, TControl* bar, const char* name, const char* text,
                       TAlignLayout align, float width) {
    auto* button = new TPushButton(form);
    button->SetName(name);
    button->SetParent(bar);
    button->SetText(text);
    button->SetAlign(align);
    button->SetWidth(width);
    return button;
}
} // namespace

TFileChooserForm::TFileChooserForm(TComponent* AOwner, const std::string& title,
                                   std::vector<TFileFilter> filters, const fs::path& folder)
    : TForm(AOwner), FFilters(std::move(filters)) {
    // An empty title falls back to DefaultTitle.
    SetCaption(title.empty() ? DefaultTitle : title);
    SetClientSize({DefaultWidth, DefaultHeight});
    SetPosition(TFormPosition::MainFormCenter);
    SetFillColor(look::Surface);
    BuildTopBar();
    BuildBottomBar();
    BuildList();
    // KeyPressed zeroes the keys it handles, so they go no further.
    OnKeyDown = [this](TComponent*, int& Key, char32_t&, TShiftState) { KeyPressed(Key); };
    std::error_code error;
    // An empty folder starts in the current directory.
    SetFolder(folder.empty() ? fs::current_path(error) : folder);
}

void TFileChooserForm::BuildTopBar() {
    TRectangle* bar = AddBar(this, TAlignLayout::Top);
    FUpButton = AddButton(this, bar, "UpButton", "Up", TAlignLayout::Left, UpButtonWidth);
    FUpButton->OnClick = [this](TComponent*) { GoUp(); };
    FPathBar = new TLabel(this);
    FPathBar->SetName("PathBar");
    FPathBar->SetParent(bar);
    FPathBar->SetAlign(TAlignLayout::Client);
    FPathBar->SetMargins({BarPadding, 0, 0, 0});
    FPathBar->TextSettings().Font().SetSize(PathTextSize);
    FPathBar->TextSettings().SetFontColor(look::Label);
    FPathBar->TextSettings().SetTrimming(TTextTrimming::Character);
    // The path is refitted whenever the label's width changes, such as when the form is resized.
    FPathBar->OnResized = [this](TComponent*) { ShowPath(); };
}

void TFileChooserForm::BuildBottomBar() {
    TRectangle* bar = AddBar(this, TAlignLayout::Bottom);
    FCancelButton =
        AddButton(this, bar, "CancelButton", "Cancel", TAlignLayout::Right, ButtonWidth);
    FCancelButton->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
    FOkButton = AddButton(this, bar, "OkButton", "OK", TAlignLayout::Right, ButtonWidth);
    FOkButton->SetMargins({0, 0, BarPadding, 0});
    FOkButton->OnClick = [this](TComponent*) { Accept(); };
    FFilterBox = new TComboBox(this);
    FFilterBox->SetName("FilterBox");
    FFilterBox->SetParent(bar);
    FFilterBox->SetAlign(TAlignLayout::Client);
    FFilterBox->SetMargins({0, 0, BarPadding, 0});
    for (const TFileFilter& filter : FFilters)
        FFilterBox->AddItem(filter.Description);
    // The filter box is shown only when there is a choice, with more than one filter.
    FFilterBox->SetVisible(FFilters.size() > 1);
    if (!FFilters.empty()) FFilterBox->SetItemIndex(0);
    // ItemIndex −1, meaning nothing is chosen, is ignored.
    FFilterBox->OnChange = [this](TComponent*) {
        if (FFilterBox->ItemIndex() >= 0) SetFilterIndex(FFilterBox->ItemIndex());
    };
}

void TFileChooserForm::BuildList() {
    FList = new TListView(this);
    FList->SetName("FileList");
    FList->SetParent(this);
    FList->SetAlign(TAlignLayout::Client);
    FList->SetItemAppearance(std::make_unique<TImageListItemAppearance>());
    FList->SetItemHeight(RowHeight);
    FList->ItemAppearance().Objects().DetailObject().SetVisible(true);
    // Item Tag holds the folder flag set in Relist.
    FList->OnItemClick = [this](TComponent*, TListViewItem& item) { RowTapped(item); };
    FList->OnChange = [this](TComponent*) { UpdateButtons(); };
}

// ---- listing --------------------------------------------------------------------------

TFileFilter TFileChooserForm::ActiveFilter() const {
    // With no filters, a default filter is used; otherwise FFilterIndex picks from the list.
    return FFilters.empty() ? TFileFilter{} : FFilters[std::size_t(FFilterIndex)];
}

void TFileChooserForm::SetFolder(const fs::path& folder) {
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);
    // If absolute fails, the given path is normalised as it is.
    FFolder = (error ? folder : absolute).lexically_normal();
    // "a/b/" normalises to "a/b/" with an empty last part; the folder's name is wanted.
    if (!FFolder.has_filename() && FFolder.has_parent_path() && FFolder != FFolder.root_path())
        FFolder = FFolder.parent_path();
    // Resetting this keeps a tap from the previous folder from counting as the first of two taps.
    FLastTappedFile = 0;
    ShowPath();
    Relist();
}

void TFileChooserForm::SetFilterIndex(int index) {
    // With no filters, only index 0 is accepted; a bad index throws before anything changes.
    if (index < 0 || std::size_t(index) >= std::max<std::size_t>(FFilters.size(), 1))
        throw std::out_of_range("TFileChooserForm: no filter " + std::to_string(index));
    if (index == FFilterIndex) return;
    FFilterIndex = index;
    // The combo box is set only when it differs, so a call from its own OnChange does not loop.
    if (FFilterBox->ItemIndex() != index) FFilterBox->SetItemIndex(index);
    Relist();
}

void TFileChooserForm::Relist() {
    static const TFileChooserIcons icons = TFileChooserIcons::Draw(); // drawn once, on first use
    std::vector<TFolderEntry> entries;
    std::string emptyText = EmptyFolderText;
    // An unreadable folder leaves the list empty and shows the error's message as the empty text.
    try {
        entries = ListFolder(FFolder, ActiveFilter());
    } catch (const fs::filesystem_error& e) {
        emptyText = UnreadableFolderText + e.code().message();
    }
    FList->BeginUpdate();
    FList->Items().Clear();
    for (const TFolderEntry& entry : entries) {
        TListViewItem& item = FList->Items().Add();
        item.SetText(entry.Name);
        item.SetTag(entry.IsFolder);
        if (!entry.IsFolder) item.SetDetail(SizeText(entry.Size));
        item.SetBitmap(entry.IsFolder          ? icons.Folder
                       : IsPicture(entry.Name) ? icons.Picture
                                               : icons.Document);
    }
    FList->SetEmptyText(emptyText);
    FList->EndUpdate();
    // A new listing always starts scrolled to the top.
    FList->SetScrollViewPos(0);
    UpdateButtons();
}

void TFileChooserForm::ShowPath() {
    FPathBar->SetText(FittedPath(FFolder, FPathBar->TextSettings().Font(), FPathBar->Width()));
}

void TFileChooserForm::UpdateButtons() {
    FOkButton->SetEnabled(FList->Selected() != nullptr);
    // Up is enabled only when the path has parts below the root: "/" disables it, "/home" enables
    // it.
    FUpButton->SetEnabled(FFolder.has_relative_path());
}

// ---- actions --------------------------------------------------------------------------

void TFileChooserForm::RowTapped(TListViewItem& item) {
    // A folder tap enters the folder at once; a file needs the same item Id tapped twice in a row
    // to be accepted.
    if (item.Tag()) {
        SetFolder(FFolder / item.Text());
        return;
    }
    // A second tap on the selected file chooses it, as OK would.
    if (item.Id() == FLastTappedFile)
        Accept();
    else
        FLastTappedFile = item.Id();
}

void TFileChooserForm::Accept() {
    const TListViewItem* selected = FList->Selected();
    if (!selected) return;
    const fs::path target = FFolder / selected->Text();
    // A selected folder is entered rather than returned, so OK and Return open folders too.
    if (selected->Tag()) {
        SetFolder(target);
        return;
    }
    FFileName = target;
    // Remembered so StartFolder opens the next dialog here.
    LastFolder() = FFolder;
    SetModalResult(mrOk);
}

void TFileChooserForm::GoUp() {
    if (FFolder.has_relative_path()) SetFolder(FFolder.parent_path());
}

void TFileChooserForm::KeyPressed(int& Key) {
    // Handled keys are set to 0; any other key leaves through the default branch untouched.
    switch (Key) {
    case vkKeys::Escape:
    case vkKeys::HardwareBack:
        SetModalResult(mrCancel);
        break;
    case vkKeys::Return:
        Accept();
        break;
    case vkKeys::Back:
        GoUp();
        break;
    default:
        return;
    }
    Key = 0;
}

// ---- running it -----------------------------------------------------------------------

std::optional<std::string> RunFileChooser(const std::string& title,
                                          const std::vector<TFileFilter>& filters) {
    TApplication* app = Application();
    if (!app) throw EComponentError("The file chooser needs an application to run in");
    // Not through CreateForm: the chooser must never become the main form, whose closing
    // would end the application.
    struct TFreedOnReturn {
        // The weak reference lets the destructor skip a form already freed during the modal run;
        // the destructor runs on every return, exceptions included.
        TWeakRef<TFileChooserForm> Form;
        ~TFreedOnReturn() { delete Form.Get(); } // unless something freed it already
    } chooser{new TFileChooserForm(app, title, filters, StartFolder())};
    // DoCreate is called by hand because the form is not made through CreateForm.
    chooser.Form->DoCreate();
    const TModalResult result = ExecuteModal(*chooser.Form.Get());
    const TFileChooserForm* form = chooser.Form.Get();
    // No path is returned when the dialog was not accepted, the form is gone, or no file name was
    // set.
    if (result != mrOk || !form || !form->FileName()) return std::nullopt;
    return form->FileName()->string();
}

} // namespace kokit::fw
