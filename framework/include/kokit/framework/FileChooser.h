#pragma once
// The in-app file-open dialog, for desktops without a system one: a form that lists the
// sub-folders and the files a filter lets through in one folder, under a path bar with
// an "Up" button, and OK and Cancel below. A tap opens a folder or selects a file; OK, or
// a second tap on the selected file, chooses it.

#include <kokit/framework/Form.h>
#include <kokit/framework/Platform.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kokit::fw {

class TComboBox;
class TLabel;
class TListView;
class TListViewItem;
class TPushButton;

class TFileChooserForm : public TForm {
public:
    static constexpr float DefaultWidth = 360, DefaultHeight = 540;

    /// filters: what the filter box offers, the first in use at first; with none every
    /// file is listed. folder: where it starts; empty for the current folder.
    TFileChooserForm(TComponent* AOwner, const std::string& title, std::vector<TFileFilter> filters,
                     const std::filesystem::path& folder = {});

    const std::filesystem::path& Folder() const { return FFolder; }
    /// Lists another folder; one that cannot be read shows why in place of its entries.
    void SetFolder(const std::filesystem::path& folder);
    int FilterIndex() const { return FFilterIndex; }
    /// Throws std::out_of_range for an index the filters do not have.
    void SetFilterIndex(int index);
    /// The file chosen with OK; nothing until then.
    const std::optional<std::filesystem::path>& FileName() const { return FFileName; }

    /// Opens the selected folder, or chooses the selected file and closes with mrOk.
    void Accept();
    /// Lists the parent folder (nothing at the root).
    void GoUp();

    TListView& List() const { return *FList; }
    TPushButton& UpButton() const { return *FUpButton; }
    TPushButton& OkButton() const { return *FOkButton; }
    TPushButton& CancelButton() const { return *FCancelButton; }
    TLabel& PathBar() const { return *FPathBar; }
    /// Shown only when there is more than one filter to choose from.
    TComboBox& FilterBox() const { return *FFilterBox; }

private:
    void BuildTopBar();
    void BuildBottomBar();
    void BuildList();
    void Relist();
    void ShowPath();
    void UpdateButtons();
    void RowTapped(TListViewItem& item);
    void KeyPressed(int& Key);
    TFileFilter ActiveFilter() const;

    std::vector<TFileFilter> FFilters;
    int FFilterIndex = 0;
    std::filesystem::path FFolder;
    std::optional<std::filesystem::path> FFileName;
    std::uint64_t FLastTappedFile = 0;
    TListView* FList = nullptr;
    TPushButton *FUpButton = nullptr, *FOkButton = nullptr, *FCancelButton = nullptr;
    TLabel* FPathBar = nullptr;
    TComboBox* FFilterBox = nullptr;
};

/// Asks for a file to open with the in-app chooser, shown modally in a nested event loop
/// (ExecuteModal); nothing when the user cancels or closes it. It starts in the folder of
/// the file chosen last, else in the home folder.
std::optional<std::string> RunFileChooser(const std::string& title,
                                          const std::vector<TFileFilter>& filters);

} // namespace kokit::fw
