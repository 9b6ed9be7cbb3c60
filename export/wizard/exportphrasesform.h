// The export phrases window: the wording of every exported document kind,
// grouped into sections, one phrase at a time. The Simple page edits the
// simple texts, the data formats and one style for the whole phrase; the
// Advanced page edits the phrase token by token in the phrase display.
// Every edit is written at once into the phrase objects of the options in
// use (a template's own copy, or the application's phrases).
#pragma once

#include "export/options/exporttoken.h"
#include "windows/base/krmodal.h"

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class TExportOptions;
class TExportPhrase;
class TExportPhraseDisplay;
class TExportingTemplate;
class TkrExportOptions;

class TExportPhrasesForm : public TkrOptionDialog
{
    Q_OBJECT

public:
    explicit TExportPhrasesForm(QWidget* Parent = nullptr);
    ~TExportPhrasesForm() override;

    TExportingTemplate* Template() const { return FTemplate; }
    void SetTemplate(TExportingTemplate* Value) { FTemplate = Value; }

    // The format type of a data field by its name (any case).
    static TFieldFormatType FieldFormatType(const QString& Field);
    // The fourteen token kinds: caption and token word.
    static const QStringList& KindCaptions();
    static const QStringList& KindWords();

    // --- What the window shows (also read by tests)
    bool HasSelectedPhrase() const;
    TExportPhrase* SelectedPhrase() const;
    int SelectedSection() const;
    TExportPhraseDisplay* PhraseBox() const { return FPhraseBox; }
    int CopiedPhraseID() const { return FCopiedPhraseID; }
    QString FieldSampleText(const QString& Field) const;
    void PhraseBoxGetTokenDisplayText(const QString& Obj, const QString& Field, const QString& Format,
                                      const QString& PreText, const QString& PostText, QString& DisplayText);
    bool PhraseBoxGetTokenExampleText(const QString& Obj, const QString& Field, const QString& Format,
                                      QString& Example) const;
    QString FormattingExample() const;

    // --- Commands of the window
    void CopyPhraseMenuItemClick();
    void PreviewBtnClick();
    void butSetAllStyleClick();
    void btRestoreDefaultClick();

protected:
    void FormShow() override;
    void FormClose() override;
    void ShowSection(int Data) override;

private:
    void BuildPhrasePage();
    QWidget* BuildAdvancedPage();
    void BuildFormatPages();
    void FillSections();
    void FillPhraseList(int Section);
    void EPBoxClick(bool FromList);
    void ShowSimpleTexts();
    void CommitPhrase();
    void EditCommit();
    void EnableStyleControls(bool Enable);
    void EnableFormatControls(bool Enable);
    void FitPageControl();
    void ApplyExpertMode();
    void SimpleAdvancedPageControlChange();
    void pcDataFormatChange();
    void UseLocalBoxClick();
    void SimpleTextBoxChange();
    void SimpleText2BoxChange();
    void cbAllStyleClick();
    void ViewModeBoxClick();
    void AddButtonClick();
    void DeleteButtonClick();
    void LButtonClick();
    void RButtonClick();
    void DecHoursFormatChange();
    void TimeExampleValueBoxChange();
    void DateExampleValueBoxChange();
    void EPBoxContextPopup(const QPoint& Pos);

    // Token editing
    void PhraseBoxSelectExportToken(TExportToken* Token, int idx);
    void ShowTokenKind();
    void ObjBoxChange();
    void FillFieldBox();
    void FieldBoxChange();
    void ShowPrePostTexts();
    void PreTextBoxChange();
    void PostTextBoxChange();
    void btPastePhraseClick();
    void cbStyleClick();
    void ApplyAllButtonClick();
    int CurrentKind() const;
    bool PhraseFormatOnly() const;

    // Format area
    void ShowTokenFormat();
    void AdvSimpleTextBoxChange();
    void FormatChange(bool FromExample);
    void ApplyFormatToToken(TExportToken& Token);
    void ShowFormattingExample();
    void ReadDateFormat();
    void ReadTimeFormat();
    void ReadCurrencyFormat();
    void ReadDecimalFormat();
    void ReadSequenceFormat();
    QString BuildDateFormat() const;
    QString BuildTimeFormat() const;
    QString BuildCurrencyFormat() const;
    QString BuildDecimalFormat() const;
    QString BuildSequenceFormat() const;
    QString BuildFormat(TFieldFormatType Type) const;
    void FillTimeItems(QComboBox* Box, QChar Letter);
    void FillDateItems();
    QWidget* FormatPage(TFieldFormatType Type) const;
    QString ExampleAmountText(const QString& Pattern) const;

    std::unique_ptr<TkrExportOptions> MakeSectionOptions(int Section) const;
    TExportOptions& OptionsInUse() const;

    // --- State
    bool bAdvancedEdit = false;
    TExportToken* FCurrentToken = nullptr;
    TExportingTemplate* FTemplate = nullptr;
    int FLastEPIndex = -1;
    int FCopiedPhraseID = -1;
    QString FCopiedPhraseTitle;
    bool bNotTemplateEditDisable = true;
    // Set by the user's edits; a phrase only looked at is not written back.
    bool FEdited = false;
    // Boxes being filled by the window, not typed into.
    int FFilling = 0;
    // Tokens are being laid out or the Simple page's tabs made: a token
    // chosen meanwhile has its format read once, when it is shown.
    bool FDeferFormatRead = false;
    std::unique_ptr<TFieldFormatTypeHook> FHook;

    // --- Controls
    QWidget* ExportPhrasePage = nullptr;
    QLabel* ExportPhraseLabel = nullptr;
    QListWidget* EPBox = nullptr;
    QLabel* lblPhraseDescription = nullptr;
    QCheckBox* UseLocalBox = nullptr;
    QTabWidget* SimpleAdvancedPageControl = nullptr;
    QWidget* TabText = nullptr;
    QWidget* TabAdvanced = nullptr;
    QPushButton* PreviewBtn = nullptr;
    QLabel* SimpleTextLabel = nullptr;
    QPlainTextEdit* SimpleTextBox = nullptr;
    QLabel* SimpleText2Label = nullptr;
    QPlainTextEdit* SimpleText2Box = nullptr;
    QWidget* Panel3 = nullptr;
    QLabel* FmtExampleLabel = nullptr;
    QTabWidget* pcDataFormat = nullptr;
    QWidget* plAllStyle = nullptr;
    QLabel* lblCharStyle = nullptr;
    QCheckBox* cbAllBold = nullptr;
    QCheckBox* cbAllUnderline = nullptr;
    QCheckBox* cbAllItalic = nullptr;
    QLineEdit* edAllSize = nullptr;
    QPushButton* butSetAllStyle = nullptr;
    TExportPhraseDisplay* FPhraseBox = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* btPastePhrase = nullptr;
    QGroupBox* ViewModeBox = nullptr;
    QButtonGroup* ViewModeGroup = nullptr;
    QPushButton* btRestoreDefault = nullptr;
    QMenu* EPBoxPopupMenu = nullptr;
    QComboBox* ObjBox = nullptr;
    QComboBox* FieldBox = nullptr;
    QLabel* lblFieldDescription = nullptr;
    QLabel* lbNested = nullptr;
    QPushButton* LButton = nullptr;
    QPushButton* RButton = nullptr;
    QLabel* LRLabel = nullptr;
    QWidget* panelStyle = nullptr;
    QCheckBox* cbBold = nullptr;
    QCheckBox* cbUnderline = nullptr;
    QCheckBox* cbItalic = nullptr;
    QLineEdit* edFontSize = nullptr;
    QPushButton* ApplyAllButton = nullptr;
    QLabel* PreTextLabel = nullptr;
    QLineEdit* PreTextBox = nullptr;
    QLabel* PostTextLabel = nullptr;
    QLineEdit* PostTextBox = nullptr;
    QStackedWidget* FormattingControl = nullptr;
    // Format pages
    QWidget* NoFormatPage = nullptr;
    QWidget* TimeFormatPage = nullptr;
    QWidget* CurrencyFormatPage = nullptr;
    QWidget* SequentialFormatPage = nullptr;
    QWidget* SimpleTextPage = nullptr;
    QWidget* DateFormatPage = nullptr;
    QWidget* DecimalFormatPage = nullptr;
    QComboBox* HourBox = nullptr;
    QComboBox* MinBox = nullptr;
    QComboBox* TimeSepBox = nullptr;
    QSpinBox* TimeExampleValueBox = nullptr;
    QCheckBox* DecHoursBox = nullptr;
    QComboBox* SymbolBox = nullptr;
    QComboBox* PoundBox = nullptr;
    QComboBox* PenceBox = nullptr;
    QSpinBox* CurrencyPadBox = nullptr;
    QCheckBox* ThousandSeparatorBox = nullptr;
    QComboBox* CurrencySepBox = nullptr;
    QCheckBox* ShowZeroBox = nullptr;
    QLineEdit* CurExampleValueBox = nullptr;
    QComboBox* StyleBox = nullptr;
    QSpinBox* SequentialPadBox = nullptr;
    QLabel* lbMinDig = nullptr;
    QCheckBox* cbShowSeqZero = nullptr;
    QSpinBox* SeqExampleValueBox = nullptr;
    QPlainTextEdit* AdvSimpleTextBox = nullptr;
    QComboBox* DayBox = nullptr;
    QComboBox* MonthBox = nullptr;
    QComboBox* YearBox = nullptr;
    QComboBox* DateSepBox = nullptr;
    class QDateEdit* DateExampleValueBox = nullptr;
    QComboBox* UnitBox = nullptr;
    QComboBox* FractionBox = nullptr;
    QCheckBox* DecThousandBox = nullptr;
    QCheckBox* DecShowZeroBox = nullptr;
    QComboBox* DecimalSepBox = nullptr;
    QLineEdit* DecExampleValueBox = nullptr;
};

namespace kr {
// Registers the window's openers with the hub: the list opener (modal,
// freed when it closes) and the "Export Phrases" command's.
void RegisterExportPhrasesWindow(class TCommandHub& Hub);
} // namespace kr
