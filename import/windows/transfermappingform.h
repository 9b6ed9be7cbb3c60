// The transfer of import mappings between the user's own mappings file
// ("My Mappings") and any other mappings file ("File Mappings"), so that
// mappings can be handed from one installation to another. Opened only by
// the mapping window, which writes its saved mappings first and reads the
// user's file again when this window closes.
//
// Each line of either list owns its mapping; both lists are sorted by name
// (without regard to case).
#pragma once

#include "windows/base/krmodal.h"

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class TkrImportMapping;

class TTransferMappingForm : public TkrModal
{
    Q_OBJECT

public:
    explicit TTransferMappingForm(QWidget* Parent = nullptr);
    ~TTransferMappingForm() override;

    // --- The sides' changes
    bool FMyDirty = false;
    bool FFileDirty = false;
    // The external mappings file last loaded or saved.
    QString LoadedFileName;
    void SetMyDirty(bool Value);
    void SetFileDirty(bool Value);

    // --- The buttons
    void btMyLoadClick();
    void btMySaveClick();
    void btFileLoadClick();
    void btFileSaveClick();
    void btFileSaveAsClick();
    void btMoveRightClick();
    void btMoveLeftClick();
    void btDelSelMyClick();
    void btDelSelFileClick();
    void MappingsBoxClick(QListWidget* Box);
    void OKBtnClick() override;
    void CancelBtnClick() override;

    // The mapping a line holds.
    static TkrImportMapping* MappingOf(QListWidget* Box, int Row);
    // A copy of Map added at its sorted place; its line.
    static int AddMapping(QListWidget* Box, std::unique_ptr<TkrImportMapping> Map);

    // --- Controls
    QWidget* MyPanel = nullptr;
    QWidget* CopyPanel = nullptr;
    QWidget* FilePanel = nullptr;
    QLabel* lbMyMappings = nullptr;
    QLabel* lbFilemappings = nullptr;
    QLabel* lbFilename = nullptr;
    QListWidget* MyMappingsBox = nullptr;
    QListWidget* FileMappingsBox = nullptr;
    QPushButton* btMyLoad = nullptr;
    QPushButton* btMySave = nullptr;
    QPushButton* btDelSelMy = nullptr;
    QPushButton* btMoveRight = nullptr;
    QPushButton* btMoveLeft = nullptr;
    QPushButton* btFileLoad = nullptr;
    QPushButton* btFileSave = nullptr;
    QPushButton* btFileSaveAs = nullptr;
    QPushButton* btDelSelFile = nullptr;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    void FormResize();
    // Copies the selected lines of From into To; whether one was copied.
    bool Copy(QListWidget* From, QListWidget* To);
    // Deletes the selected lines after the question; whether they went.
    bool DeleteSelected(QListWidget* Box);
    // Writes the side's mappings, in list order; false when it failed.
    bool WriteList(QListWidget* Box, const QString& FileName);
    void ShowSaved(const QString& FileName);
};
