// The abbreviations window: the user's abbreviations, the legal-aid codes,
// the three lists of keywords that give attendances and parties a legal-aid
// activity, and the work codes that mark work as additional information.
//
// A modal section dialog over one grid. Every change goes straight into the
// application's presets (there is no cancel); they reach the disk with the
// other settings when the program closes. The grid's current list, or all
// lists, can be printed or exported to RTF, XLSX or PDF.
//
// Table rows count entries from 0 (the grid's header is the table's own
// header): an entry's list position is its table row.
#pragma once

#include "windows/base/krmodal.h"

#include <QtWidgets/QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QTableWidget;
class TCommandHub;
class TMultiExport;
class TkrPresets;

// The entry dialog of one abbreviation, code or keyword.
class TNewAbbreviationForm : public QDialog
{
    Q_OBJECT

public:
    explicit TNewAbbreviationForm(QWidget* Parent = nullptr);

    QLabel* Label1() const { return FLabel1; }
    QLabel* Label2() const { return FLabel2; }
    QLineEdit* AbbrevBox() const { return FAbbrevBox; }
    QLineEdit* FullTextBox() const { return FFullTextBox; }
    QComboBox* FullTextCombo() const { return FFullTextCombo; }
    QPushButton* OKBtn() const { return FOKBtn; }
    QPushButton* CancelBtn() const { return FCancelBtn; }

    // The value control in use: the combo box when it is shown.
    bool UsesCombo() const { return FUsesCombo; }
    void SetUsesCombo(bool Value);
    QString ValueText() const;
    void SetValueText(const QString& Text);

private:
    QLabel* FLabel1 = nullptr;
    QLabel* FLabel2 = nullptr;
    QLineEdit* FAbbrevBox = nullptr;
    QLineEdit* FFullTextBox = nullptr;
    QComboBox* FFullTextCombo = nullptr;
    QPushButton* FOKBtn = nullptr;
    QPushButton* FCancelBtn = nullptr;
    bool FUsesCombo = false;
};

class TAbbreviationsForm : public TkrOptionDialog
{
    Q_OBJECT

public:
    // The sections, by the number each carries in the section list.
    enum TSection : int {
        asAbbreviations,
        asCLSCodes,
        asAutoGeneral,
        asAutoProcStep,
        asAutoParty,
        asAutoInfo,
        asCount
    };

    explicit TAbbreviationsForm(QWidget* Parent = nullptr);
    ~TAbbreviationsForm() override;

    // --- Controls
    QTableWidget* Grid() const { return FGrid; }
    QWidget* TabSheet1() const { return FTabSheet1; }
    QPushButton* NewBtn() const { return FNewBtn; }
    QPushButton* EditBtn() const { return FEditBtn; }
    QPushButton* DeleteBtn() const { return FDeleteBtn; }
    QPushButton* ListBtn() const { return FListBtn; }
    QPushButton* PrintBtn() const { return FPrintBtn; }
    QMenu* PopupMenu() const { return FPopupMenu; }
    // A menu item by its name ("RTFCurrent", "XLSXAll", "Print1" ...).
    QAction* MenuItem(const char* Name) const;
    // The selected section (-1 for none).
    int Section() const;

    // --- Handlers
    void SectionBoxClick();
    void UpdateGrid();
    void NewBtnClick();
    void EditBtnClick();
    void GridDblClick();
    void DeleteBtnClick();
    void PrintBtnClick();
    // Exports the selected section (All: every listed section) as a
    // TMultiExport type; false when nothing was written.
    bool ExportSections(bool All, int ExportType);
    void RTFCurrentClick();
    void XLSCurrentClick();
    void PDFCurrentClick();
    void RTFAllClick();
    void XLSXAllClick();
    void PDFAllClick();
    void Print1Click();
    // Whether a new abbreviation may use the key: false (with the message)
    // for a legal-aid code in any capitals.
    bool CheckForCLSCOdes(const QString& Key) const;
    // The first table row whose column-0 text equals Key exactly, or -1.
    int GridRowForKey(const QString& Key) const;
    void GridResize();
    void CLSIPRefresh() override;
    // Ctrl+Shift with D, E, N or P clicks Delete, Edit, New or Print while
    // that button is enabled.
    bool FormShortCut(int& Key, int ShiftState) override;

    // --- Headless pieces (the export and its names)
    // The section's caption in the list and its sheet's title and name.
    static QString SectionCaption(int Section);
    static QString SheetTitle(int Section);
    // Adds the section's sheet, filled from the presets, to the exporter.
    static void AddSectionSheet(TMultiExport& Export, const TkrPresets& Presets, int Section);

    // --- What the dialogs answer (tests put scripts here)
    // Runs the entry dialog; its QDialog result.
    std::function<int(TNewAbbreviationForm&)> RunEntryDialog;
    // The print dialog over the printer; true to print.
    std::function<bool(QPrinter&)> PrintDialog;

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void FormShow() override;
    void FormClose() override;
    void ShowSection(int Data) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TkrPresets* Presets() const;
    void FillSections();
    void UpdateButtons();
    int EntryCount(int Section) const;
    void EditEntry(bool EditMode);
    void SelectRow(int Row);
    // The buttons in a row above the page's bottom, the grid above them.
    void FormResize();
    void FitRows();
    void WarnUnread(int Section);

    QWidget* FTabSheet1 = nullptr;
    QTableWidget* FGrid = nullptr;
    QPushButton* FNewBtn = nullptr;
    QPushButton* FEditBtn = nullptr;
    QPushButton* FDeleteBtn = nullptr;
    QPushButton* FListBtn = nullptr;
    QPushButton* FPrintBtn = nullptr;
    QMenu* FPopupMenu = nullptr;
    int FSection = -1;
    bool FWarnedUnread[2] = {false, false};
};

// The opener of the abbreviations window: made, run modally and freed each
// time.
void RegisterAbbreviationsWindow(TCommandHub& Hub);
