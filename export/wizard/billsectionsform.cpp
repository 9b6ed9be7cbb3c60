/*
 * Lets the user set how the current bill is exported, with a list of entries on the left and a
 * stack of pages on the right. The Build methods make the controls through AddCheck, AddRadio and
 * AddEdit, which tie a control to a getter and setters and add a fill function to FFills. A user's
 * change goes to the bill and, for nearly all settings, to the application defaults as well, after
 * which a rule method may enable, disable or correct related controls. UpdateControls runs the
 * other way: it fills the controls from the bill and then applies the rules. FFillingCombo keeps
 * the combo boxes from storing values while they are being filled, and RebuildList decides which
 * entries the bill's kind and its party positions call for.
 */
#include "export/wizard/billsectionsform.h"

#include "export/billmodel/exportingbill.h"
#include "export/options/billexportchoices.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/model/exportingtemplate.h"
#include "grid/wrappers/krcheckbox.h"
#include "grid/wrappers/krcombobox.h"
#include "grid/wrappers/kredit.h"
#include "hub/commandhub.h"
#include "hub/picklists.h"
#include "windows/base/certificategroupsevent.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/model/casedetails.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/texthelpers.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QScreen>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>

namespace {

// One row of the list. DataType does double duty: IsPartySection recognises a party entry by
// dtPartyWork, and PreviewBtnClick passes it on to say which kind of data to preview.
struct TEntry
{
    const char16_t* Text;
    TkrDataType DataType;
};

// The entries by code; 0 to 8 show the page of their number, the rest the
// Sections page.
constexpr TEntry Entries[TBillSectionsForm::EntryCount] = {
    {u"General", dtFiles},
    {u"Phase Bills", dtFiles},
    {u"Lines & Headers", dtFiles},
    {u"Rates & Narrative", dtFiles},
    {u"Success Fees", dtFiles},
    {u"Enhancement", dtFiles},
    {u"Family Fixed Fee Bills", dtFiles},
    {u"Legal Aid Schedules", dtFiles},
    {u"Front & Back Sheets", dtFiles},
    {u"Party (before proc steps)", dtPartyWork},
    {u"Procedural Steps", dtProcSteps},
    {u"Party (after proc steps)", dtPartyWork},
    {u"Party Work", dtPartyWork},
    {u"Documents", dtDocuments},
    {u"Party (after documents)", dtPartyWork},
    {u"Travelling & Waiting", dtTWAtts},
    {u"Party (after travelling)", dtPartyWork},
    {u"Party (after Work done)", dtPartyWork},
    {u"Party (after disbursements)", dtPartyWork},
    {u"Party (after success fees)", dtPartyWork},
    {u"Costs of Assessment", dtCostsAtts},
    {u"Party (after costs)", dtPartyWork},
};

// Indexed by the pg constants, so the order has to follow the page numbers. These are the headings
// on the pages and may differ from the list: entry 6 reads "Family Fixed Fee Bills" while its page
// is headed "Fixed Fee Bills".
const QString PageTitles[TBillSectionsForm::PageCount] = {
    QStringLiteral("General"),           QStringLiteral("Phase Bills"),
    QStringLiteral("Lines & Headers"),   QStringLiteral("Rates & Narrative"),
    QStringLiteral("Success Fees"),      QStringLiteral("Enhancement"),
    QStringLiteral("Fixed Fee Bills"),   QStringLiteral("Legal Aid Schedule"),
    QStringLiteral("Front & Back Sheets"), QStringLiteral("Sections"),
};

// The application-wide options, as opposed to the settings of the open bill. BillEP() is
// dereferenced unchecked, so it must not be null when a control is changed.
TBillExportOptions& Defaults() { return *ApplicationExportOptions().BillEP(); }

// The position of a choice is cast straight to THeaderFooterType and back, so the order here must
// match that enum.
QStringList HeaderFooterChoices()
{
    return {QStringLiteral("None"), QStringLiteral("Include in header"), QStringLiteral("Include in footer")};
}

// Shared by the bill's column lines and those of the legal aid schedule. The position is cast to
// TBillColumnLines, so a choice can't be moved or inserted without changing the enum to match.
QStringList ColumnLineChoices()
{
    return {QStringLiteral("None"), QStringLiteral("Basic"), QStringLiteral("Advanced (works with Word only)")};
}

// The colour of a panel: the stored colour is the red-lowest integer.
void PaintPanel(QLabel* Panel, int32_t Colour, bool Shown)
{
    // The lowest byte is red, then green, then blue. A stored 0xFF8040 gives red 0x40, green 0x80
    // and blue 0xFF, which name() writes as #4080ff, the order a style sheet expects.
    const QColor C = Shown ? QColor(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF)
                           : QColor(0xC0, 0xC0, 0xC0);
    Panel->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(C.name()));
    // Keeps the colour as an integer in the stored byte order, since ColourBtnClick reads this
    // property to give the picker its starting colour.
    Panel->setProperty("colour", Shown ? Colour : 0xC0C0C0);
}

// A check box caption broken into lines of about Width characters, so a
// long one fits the page.
QString Wrapped(const QString& Caption, int Width = 72)
{
    if (Caption.size() <= Width)
        return Caption;
    QString Out;
    int LineStart = 0;
    for (int I = 0; I < Caption.size(); ++I) {
        // Breaks at the first space found once the line has Width characters, so a line can run
        // over by the rest of a word. With Width 5, "abc defgh ij" keeps its first space (3
        // characters in) and breaks at the second (9 in), giving "abc defgh" and "ij". The newline
        // replaces the space, so the next line doesn't start with one.
        if (Caption[I] == u' ' && I - LineStart >= Width && I > 0) {
            Out += u'\n';
            LineStart = I + 1;
            continue;
        }
        Out += Caption[I];
    }
    return Out;
}

// A label and the control beside it.
QWidget* Labelled(const QString& Caption, QWidget* Control, QLabel** Label = nullptr)
{
    // The row has no parent yet. It gets one when the caller puts it in a page's layout through
    // Place, and is then destroyed with the page.
    auto* Row = new QWidget;
    auto* L = new QHBoxLayout(Row);
    L->setContentsMargins(0, 0, 0, 0);
    auto* Text = new QLabel(Caption);
    Text->setBuddy(Control);
    L->addWidget(Text);
    L->addWidget(Control, 1);
    if (Label)
        *Label = Text;
    return Row;
}

} // namespace

// --- Construction ---------------------------------------------------------------

TBillSectionsForm::TBillSectionsForm(QWidget* Parent) : TkrModeless(Parent)
{
    setObjectName(QStringLiteral("BillSectionsForm"));
    setMinimumSize(980, 705);
    resize(980, 705);
    auto* Layout = new QHBoxLayout(ClientArea());
    FSectionsBox = new QListWidget;
    FSectionsBox->setObjectName(QStringLiteral("SectionsBox"));
    FSectionsBox->setFixedWidth(233);
    Layout->addWidget(FSectionsBox);
    FPageControl = new QStackedWidget;
    FPageControl->setObjectName(QStringLiteral("PageControl"));
    Layout->addWidget(FPageControl, 1);
    // Follows the current row rather than mouse clicks, so moving through the list with the arrow
    // keys changes the page too.
    connect(FSectionsBox, &QListWidget::currentRowChanged, this, [this] { SectionsBoxClick(); });

    // MakePage appends its page to the stack, so a page's index is its place in this sequence.
    // ShowChosenPage passes codes 0 to 8 to the stack as indexes, so swapping two of these calls
    // would open the wrong page. FitWidestPage has to come last, as it measures the finished
    // pages.
    BuildGeneral();
    BuildPhaseBills();
    BuildLinesHeaders();
    BuildRatesNarrative();
    BuildSuccessFees();
    BuildEnhancement();
    BuildFixedFee();
    BuildLegalAidSchedule();
    BuildFrontBackSheets();
    BuildSections();
    FitWidestPage();
}

void TBillSectionsForm::FitWidestPage()
{
    // The section pages carry three columns of groups; at the minimum width
    // the last column sat behind a horizontal scroll bar, so the window opens
    // wide enough for its widest page where the screen allows.
    int Widest = 0;
    for (const QWidget* Page : FPages)
        if (Page)
            Widest = std::max(Widest, Page->sizeHint().width());
    // The layout's margins and spacing, and the page's vertical scroll bar.
    constexpr int Frame = 64;
    // The window only grows here. A widest page of 900 gives 233 + 900 + 64 = 1197; on a screen
    // 1024 wide that is cut to 1024, and the page's own scroll area covers the rest.
    int Wanted = FSectionsBox->width() + Widest + Frame;
    if (const QScreen* Screen = screen())
        Wanted = std::min(Wanted, Screen->availableGeometry().width());
    if (Wanted > width())
        resize(Wanted, height());
}

TBillSectionsForm::~TBillSectionsForm() = default;

// Builds an empty page: a heading above two columns of equal stretch, all inside a scroll area.
// The stack holds the scroll area, while FPages keeps the sheet inside it, which is what Place and
// FitWidestPage work on. It has to run before a control is added to the page, because Place reads
// the properties set here.
QWidget* TBillSectionsForm::MakePage(int Page, const QString& Title)
{
    auto* Scroll = new QScrollArea;
    Scroll->setWidgetResizable(true);
    Scroll->setFrameShape(QFrame::NoFrame);
    auto* Sheet = new QWidget;
    Sheet->setObjectName(QStringLiteral("Page%1").arg(Page));
    auto* V = new QVBoxLayout(Sheet);
    auto* Heading = new QLabel(Title);
    QFont F = Heading->font();
    F.setFamily(QStringLiteral("Sans Serif"));
    F.setBold(true);
    F.setPixelSize(19);
    Heading->setFont(F);
    V->addWidget(Heading);
    auto* Columns = new QHBoxLayout;
    auto* Left = new QVBoxLayout;
    auto* Right = new QVBoxLayout;
    Columns->addLayout(Left, 1);
    Columns->addLayout(Right, 1);
    V->addLayout(Columns);
    V->addStretch(1);
    Sheet->setProperty("column", 0);
    Scroll->setWidget(Sheet);
    FPageControl->addWidget(Scroll);
    FTitles[Page] = Heading;
    FPages[Page] = Sheet;
    // The column layouts travel with the sheet as properties, so that Place and NextColumn need
    // nothing but the page widget. They are stored as QObject pointers and cast back with
    // qobject_cast on reading.
    Sheet->setProperty("left", QVariant::fromValue(static_cast<QObject*>(Left)));
    Sheet->setProperty("right", QVariant::fromValue(static_cast<QObject*>(Right)));
    return Sheet;
}

namespace {

// Adds a control to the current column of a page.
void Place(QWidget* Page, QWidget* Control)
{
    // A page starts with column 0, the left one, and stays there until NextColumn is called; a
    // page without that call has all its controls on the left.
    const bool Right = Page->property("column").toInt() == 1;
    auto* L = qobject_cast<QVBoxLayout*>(Page->property(Right ? "right" : "left").value<QObject*>());
    L->addWidget(Control);
}

// Sends later controls to the right column. Nothing moves a page back to the left, so the controls
// meant for that side have to be placed before this call.
void NextColumn(QWidget* Page)
{
    for (const char* Side : {"left", "right"})
        qobject_cast<QVBoxLayout*>(Page->property(Side).value<QObject*>())->addStretch(0);
    Page->setProperty("column", 1);
}

} // namespace

// Ties a check box to one yes/no setting. The functions are copied into the handler and the fill,
// so they outlive the Build method that passed them. After is the rule to run once the setting has
// been stored; AfterAlways runs it even when the click changed nothing.
TkrCheckBox* TBillSectionsForm::AddCheck(int Page, const char* Name, const QString& Caption,
                                         std::function<bool(const TExportingBill&)> Get,
                                         std::function<void(TExportingBill&, bool)> Set,
                                         std::function<void(TBillExportOptions&, bool)> SetDefault,
                                         std::function<void()> After, bool AfterAlways)
{
    auto* Box = new TkrCheckBox(Wrapped(Caption));
    Box->setObjectName(QString::fromLatin1(Name));
    Place(FPages[Page], Box);
    Box->OnClick = [Box, Get, Set, SetDefault, After, AfterAlways] {
        TExportingBill* B = Bill();
        if (!B)
            return;
        const bool Value = Box->isChecked();
        // Comparing with the bill makes the handler harmless when a box is set from code: if the
        // fill raises it, the value already equals the bill's, and neither the bill nor the
        // defaults are written.
        const bool Changed = Value != Get(*B);
        if (Changed) {
            Set(*B, Value);
            SetDefault(Defaults(), Value);
        }
        if (After && (Changed || AfterAlways))
            After();
    };
    // UpdateControls runs these fills in the order in which the controls were added.
    FFills.append({[Box, Get](const TExportingBill& B) { Box->setChecked(Get(B)); }});
    return Box;
}

// Works as AddCheck does, but for a setting with several choices, which the getter and setters see
// as a position in Items. Callers cast that position to an enum, so Items must be in the enum's
// order.
TkrRadioGroup* TBillSectionsForm::AddRadio(int Page, const char* Name, const QString& Caption,
                                           const QStringList& Items, std::function<int(const TExportingBill&)> Get,
                                           std::function<void(TExportingBill&, int)> Set,
                                           std::function<void(TBillExportOptions&, int)> SetDefault,
                                           std::function<void()> After, bool AfterAlways)
{
    auto* Group = new TkrRadioGroup(Caption);
    Group->setObjectName(QString::fromLatin1(Name));
    Group->SetItems(Items);
    Place(FPages[Page], Group);
    Group->OnClick = [Group, Get, Set, SetDefault, After, AfterAlways] {
        TExportingBill* B = Bill();
        if (!B)
            return;
        const int Value = Group->ItemIndex();
        // ItemIndex is negative when no button is chosen; that is ignored, so it can't be cast to
        // an enum and stored.
        const bool Changed = Value >= 0 && Value != Get(*B);
        if (Changed) {
            Set(*B, Value);
            SetDefault(Defaults(), Value);
        }
        if (After && (Changed || AfterAlways))
            After();
    };
    FFills.append({[Group, Get](const TExportingBill& B) { SetRadio(Group, Get(B)); }});
    return Group;
}

// Ties an edit box to a text setting. The text is stored when the box is left, not at each key
// press, and only if it differs from the bill's. The handler is kept in FExitHandlers under its
// box, so that EnhMarkerBoxExit can run the same code without a focus change.
TkrAdvEdit* TBillSectionsForm::AddEdit(int Page, const char* Name, const QString& Label,
                                       std::function<QString(const TExportingBill&)> Get,
                                       std::function<void(TExportingBill&, const QString&)> Set,
                                       std::function<void(TBillExportOptions&, const QString&)> SetDefault)
{
    auto* Edit = new TkrAdvEdit;
    Edit->setObjectName(QString::fromLatin1(Name));
    Edit->SetLabelCaption(Label);
    Place(FPages[Page], Labelled(Label, Edit));
    FExitHandlers.insert(Edit, [Edit, Get, Set, SetDefault] {
        TExportingBill* B = Bill();
        if (!B || Edit->text() == Get(*B))
            return;
        Set(*B, Edit->text());
        // SetDefault may be empty, as it is for StartNumberingAtBox; calling an empty
        // std::function would throw.
        if (SetDefault)
            SetDefault(Defaults(), Edit->text());
    });
    // Taken when the box is left (or Enter is pressed in it).
    connect(Edit, &QLineEdit::editingFinished, this, [this, Edit] { FExitHandlers.value(Edit)(); });
    FFills.append({[Edit, Get](const TExportingBill& B) { Edit->setText(Get(B)); }});
    return Edit;
}

// Chooses a button from code and then runs the group's handler, so the choice takes the same path
// as a click. The early return also ends a loop: ColumnLinesRule calls this, the handler may call
// ColumnLinesRule again, and the second call finds the index already set.
void TBillSectionsForm::SetRadio(TkrRadioGroup* Group, int Index)
{
    if (Group->ItemIndex() == Index)
        return;
    Group->SetItemIndex(Index);
    if (Group->OnClick)
        Group->OnClick();
}

void TBillSectionsForm::EnableChoice(TkrRadioGroup* Group, int Index, bool Enabled)
{
    // A position without a button is passed over.
    if (QRadioButton* Button = Group->Button(Index))
        Button->setEnabled(Enabled);
}

// --- The pages ------------------------------------------------------------------

void TBillSectionsForm::BuildGeneral()
{
    QWidget* P = MakePage(pgGeneral, PageTitles[pgGeneral]);
    using B = TExportingBill;
    using O = TBillExportOptions;
    // The rule runs on a change only; after a fill, UpdateControls calls BlankDisbRule itself.
    FBlankDisbMarkBox = AddCheck(
        pgGeneral, "BlankDisbMarkBox",
        QStringLiteral("Mark blank disbursements with a \"x\" and don't include figures in totals where they "
                       "contain a blank disbursement"),
        [](const B& b) { return b.BlankDisbMark(); }, [](B& b, bool v) { b.SetBlankDisbMark(v); },
        [](O& o, bool v) { o.SetDefaultBlankDisbMark(v); }, [this] { BlankDisbRule(); });
    FBlankDisbSeparateSummaryBox = AddCheck(
        pgGeneral, "BlankDisbSeparateSummaryBox", QStringLiteral("Produce a separate summary of totals"),
        [](const B& b) { return b.BlankDisbSeparateSummary(); },
        [](B& b, bool v) { b.SetBlankDisbSeparateSummary(v); },
        [](O& o, bool v) { o.SetDefaultBlankDisbSeparateSummary(v); });
    AddCheck(pgGeneral, "BlankDatesToTopBox",
             QStringLiteral(" When sorting dates on export, move any items with blank dates to the top of their "
                            "respective list, rather than the bottom"),
             [](const B& b) { return b.BlankDatesToTop(); }, [](B& b, bool v) { b.SetBlankDatesToTop(v); },
             [](O& o, bool v) { o.SetDefaultBlankDatesToTop(v); });
    auto* Note = new QLabel(QStringLiteral("(Karvell will try to keep items with blank dates next to the preceding "
                                           "item in the list and the above option only applies when this is not "
                                           "possible)."));
    Note->setObjectName(QStringLiteral("Label10"));
    Note->setWordWrap(true);
    Place(P, Note);
    AddCheck(pgGeneral, "PadPoundSignsBox", QStringLiteral("Pad Pound Signs"),
             [](const B& b) { return b.PadPoundSigns(); }, [](B& b, bool v) { b.SetPadPoundSigns(v); },
             [](O& o, bool v) { o.SetDefaultPadPoundSigns(v); });
    AddCheck(pgGeneral, "ShowLodgmentFeeBox", QStringLiteral("Show Lodgement Fee (where defined)"),
             [](const B& b) { return b.ShowLodgmentFee(); }, [](B& b, bool v) { b.SetShowLodgmentFee(v); },
             [](O& o, bool v) { o.SetDefaultShowLodgmentFee(v); });
    // The final true makes WorkDoneRule run even if the box already agrees with the bill.
    // WorkDoneBoxClick depends on this to apply the rule again to the sections.
    FWorkDoneBox = AddCheck(
        pgGeneral, "WorkDoneBox", QStringLiteral("Include a Work Done section"),
        [](const B& b) { return b.WorkDoneSection(); }, [](B& b, bool v) { b.SetWorkDoneSection(v); },
        [](O& o, bool v) { o.SetDefaultWorkDoneSection(v); }, [this] { WorkDoneRule(); }, true);
    // The empty last argument means that the starting number stays with this bill and is not
    // copied to the defaults.
    AddEdit(pgGeneral, "StartNumberingAtBox", QStringLiteral("Start Numbering At"),
            [](const B& b) { return b.StartNumberingAtStr(); },
            [](B& b, const QString& v) { b.SetStartNumberingAtStr(v); }, {});
    FCertificateGroupBox = new TkrAdvComboBox;
    FCertificateGroupBox->setObjectName(QStringLiteral("CertificateGroupBox"));
    FCertificateGroupBox->SetLabelCaption(QStringLiteral("Backsheet certificates"));
    // Editable, so the bill can name a group that is not in the list; CertificateGroupsChanged
    // relies on this when it puts the old text back.
    FCertificateGroupBox->setEditable(true);
    auto* CertLabel = new QLabel(QStringLiteral("Backsheet certificates"));
    CertLabel->setBuddy(FCertificateGroupBox);
    Place(P, CertLabel);
    Place(P, FCertificateGroupBox);
    FCertificateGroupBox->OnChange = [this] { CertificateGroupBoxChange(); };
    auto* EditCerts = new QPushButton(QStringLiteral("Edit Certificates"));
    EditCerts->setObjectName(QStringLiteral("EditCertsBtn"));
    Place(P, EditCerts);
    connect(EditCerts, &QPushButton::clicked, this, [] {
        if (TCommandHub* Hub = InstalledHub())
            Hub->ShowCertificates();
    });
}

void TBillSectionsForm::BuildPhaseBills()
{
    MakePage(pgPhaseBills, PageTitles[pgPhaseBills]);
    using B = TExportingBill;
    using O = TBillExportOptions;
    AddCheck(pgPhaseBills, "ShowChronologyBox", QStringLiteral("Show Chronology"),
             [](const B& b) { return b.ShowChronology(); }, [](B& b, bool v) { b.SetShowChronology(v); },
             [](O& o, bool v) { o.SetDefaultShowChronology(v); });
    AddCheck(pgPhaseBills, "ShowPhasePartsBox", QStringLiteral("Show Phases as Sub-Parts (with summaries)"),
             [](const B& b) { return b.ShowPhaseParts(); }, [](B& b, bool v) { b.SetShowPhaseParts(v); },
             [](O& o, bool v) { o.SetDefaultShowPhaseParts(v); });
    // The position is stored as it stands in a uint8_t, and PhaseGroupingRule tests for 0, so
    // "Budget Phases" has to stay first.
    FPhaseSummaryGroupingBox = AddRadio(
        pgPhaseBills, "PhaseSummaryGroupingBox", QStringLiteral("Group work by"),
        {QStringLiteral("Budget Phases"), QStringLiteral("New Bill Phases"), QStringLiteral("J Code Phases")},
        [](const B& b) { return int(b.PhaseSummaryGrouping()); },
        [](B& b, int v) { b.SetPhaseSummaryGrouping(uint8_t(v)); },
        [](O& o, int v) { o.SetDefaultPhaseSummaryGrouping(uint8_t(v)); }, [this] { PhaseGroupingRule(); }, true);
    FShowBudgetInSummaryBox = AddCheck(
        pgPhaseBills, "ShowBudgetInSummaryBox", QStringLiteral("Show Budget Amount In Phase Summary"),
        [](const B& b) { return b.ShowBudgetInSummary(); }, [](B& b, bool v) { b.SetShowBudgetInSummary(v); },
        [](O& o, bool v) { o.SetDefaultShowBudgetInSummary(v); });
}

void TBillSectionsForm::BuildLinesHeaders()
{
    QWidget* P = MakePage(pgLinesHeaders, PageTitles[pgLinesHeaders]);
    using B = TExportingBill;
    using O = TBillExportOptions;
    // Builds a caption, a colour panel and a button in one row and hands panel and button back
    // through the reference parameters. The click handler captures LegalAid by value and not those
    // references, which end with the call. The returned row lets LegalAidColumnLinesRule hide the
    // schedule's colour line as a whole.
    auto ColourRow = [P, this](const char* PanelName, const char* BtnName, QLabel*& Panel, QPushButton*& Btn,
                                bool LegalAid) {
        auto* Row = new QWidget;
        auto* L = new QHBoxLayout(Row);
        L->setContentsMargins(0, 0, 0, 0);
        L->addWidget(new QLabel(QStringLiteral("Line Colour")));
        Panel = new QLabel;
        Panel->setObjectName(QString::fromLatin1(PanelName));
        Panel->setFixedSize(60, 20);
        L->addWidget(Panel);
        Btn = new QPushButton(QStringLiteral("..."));
        Btn->setObjectName(QString::fromLatin1(BtnName));
        Btn->setFixedWidth(30);
        L->addWidget(Btn);
        L->addStretch(1);
        connect(Btn, &QPushButton::clicked, this, [this, LegalAid] { ColourBtnClick(LegalAid); });
        Place(P, Row);
        return Row;
    };
    FColumnLinesBox = AddRadio(
        pgLinesHeaders, "ColumnLinesBox", QStringLiteral("Bill Column Lines"), ColumnLineChoices(),
        [](const B& b) { return int(b.ColumnLines()); },
        [](B& b, int v) { b.SetColumnLines(TBillColumnLines(v)); },
        [](O& o, int v) { o.SetDefaultColumnLines(TBillColumnLines(v)); }, [this] { ColumnLinesRule(); });
    ColourRow("ColourPanel", "ColourBtn", FColourPanel, FColourBtn, false);
    FCLSSchColumnLinesBox = AddRadio(
        pgLinesHeaders, "CLSSchColumnLinesBox", QStringLiteral("LA Schedule Column Lines"), ColumnLineChoices(),
        [](const B& b) { return int(b.CLSSchColumnLines()); },
        [](B& b, int v) { b.SetCLSSchColumnLines(TBillColumnLines(v)); },
        [](O& o, int v) { o.SetDefaultCLSSchColumnLines(TBillColumnLines(v)); },
        [this] { LegalAidColumnLinesRule(); });
    FCLSSchColourRow = ColourRow("CLSSchColourPanel", "CLSSchColourBtn", FCLSSchColourPanel, FCLSSchColourBtn, true);
    NextColumn(P);
    // Five groups differ just in name, caption and accessors, so the accessors are held as member
    // pointers and one loop builds them all.
    struct THF
    {
        const char* Name;
        const char* Caption;
        THeaderFooterType (B::*Get)() const;
        void (B::*Set)(THeaderFooterType);
        void (O::*SetDefault)(THeaderFooterType);
    };
    const THF Groups[] = {
        {"HeaderFooterPageNoBox", "Page Number", &B::HeaderFooterPageNo, &B::SetHeaderFooterPageNo,
         &O::SetDefaultHeaderFooterPageNo},
        {"HeaderFooterDateBox", "Date", &B::HeaderFooterDate, &B::SetHeaderFooterDate, &O::SetDefaultHeaderFooterDate},
        {"HeaderFooterCoNameBox", "Company Name", &B::HeaderFooterCoName, &B::SetHeaderFooterCoName,
         &O::SetDefaultHeaderFooterCoName},
        {"HeaderFooterRefBox", "Reference", &B::HeaderFooterRef, &B::SetHeaderFooterRef, &O::SetDefaultHeaderFooterRef},
        {"HeaderFooterFilenameBox", "Filename", &B::HeaderFooterFilename, &B::SetHeaderFooterFilename,
         &O::SetDefaultHeaderFooterFilename},
    };
    for (const THF& G : Groups) {
        // Copied into locals so that the lambdas capture the pointers themselves. Capturing G by
        // reference would leave them pointing into Groups, which is gone once this method returns,
        // while the handlers run much later.
        const auto Get = G.Get;
        const auto Set = G.Set;
        const auto Def = G.SetDefault;
        AddRadio(pgLinesHeaders, G.Name, QString::fromLatin1(G.Caption), HeaderFooterChoices(),
                 [Get](const B& b) { return int((b.*Get)()); },
                 [Set](B& b, int v) { (b.*Set)(THeaderFooterType(v)); },
                 [Def](O& o, int v) { (o.*Def)(THeaderFooterType(v)); });
    }
}

void TBillSectionsForm::BuildRatesNarrative()
{
    QWidget* P = MakePage(pgRatesNarrative, PageTitles[pgRatesNarrative]);
    using B = TExportingBill;
    using O = TBillExportOptions;
    FNarrativePositionBox = AddRadio(
        pgRatesNarrative, "NarrativePositionBox", QStringLiteral("Narrative Position"),
        {QStringLiteral("Bill"), QStringLiteral("Front Sheet"), QStringLiteral("Front Sheet (justified)")},
        [](const B& b) { return int(b.NarrativePosition()); },
        [](B& b, int v) { b.SetNarrativePosition(TNarrativeDisplayPosition(v)); },
        [](O& o, int v) { o.SetDefaultNarrativePosition(TNarrativeDisplayPosition(v)); },
        [this] { RatesPositionRule(); });
    FRatesPositionBox = AddRadio(
        pgRatesNarrative, "RatesPositionBox", QStringLiteral("Rates Position"),
        {QStringLiteral("Part"), QStringLiteral("Bill"), QStringLiteral("Front Sheet")},
        [](const B& b) { return int(b.RatesPosition()); },
        [](B& b, int v) { b.SetRatesPosition(TRatesDisplayPosition(v)); },
        [](O& o, int v) { o.SetDefaultRatesPosition(TRatesDisplayPosition(v)); });
    // Made by hand, as its items come from a list that UpdateControls reads afresh. It has no
    // entry in FFills, so UpdateControls also sets its position.
    FCategoryDescriptionRatesBox = new TkrAdvComboBox;
    FCategoryDescriptionRatesBox->setObjectName(QStringLiteral("CategoryDescriptionRatesBox"));
    FCategoryDescriptionRatesBox->SetLabelCaption(QStringLiteral("Category Description for Rates Utilised"));
    Place(P, Labelled(QStringLiteral("Category Description for Rates Utilised"), FCategoryDescriptionRatesBox));
    FCategoryDescriptionRatesBox->OnChange = [this] { CategoryDescriptionRatesChange(); };
    AddCheck(pgRatesNarrative, "HideRateCLassWhereObviousBox", QStringLiteral("Hide rate type where obvious"),
             [](const B& b) { return b.HideRateClassWhereObvious(); },
             [](B& b, bool v) { b.SetHideRateClassWhereObvious(v); },
             [](O& o, bool v) { o.SetDefaultHideRateClassWhereObvious(v); });
    AddCheck(pgRatesNarrative, "DontDescribeRatesIfSameAsPartOneBox",
             QStringLiteral("Don't refer to rates if same as part one"),
             [](const B& b) { return b.DontDescribeRatesWhenSameAsPartOne(); },
             [](B& b, bool v) { b.SetDontDescribeRatesWhenSameAsPartOne(v); },
             [](O& o, bool v) { o.SetDefaultDontDescribeRatesWhenSameAsPartOne(v); });
    NextColumn(P);
    // A yes/no setting shown as two choices: position 1, "Fee Earners", stands for true.
    FGroupWorkByFeeEarnerBox = AddRadio(
        pgRatesNarrative, "GroupWorkByFeeEarnerBox", QStringLiteral("Group Work By"),
        {QStringLiteral("Categories"), QStringLiteral("Fee Earners")},
        [](const B& b) { return b.GroupWorkByFeeEarner() ? 1 : 0; },
        [](B& b, int v) { b.SetGroupWorkByFeeEarner(v == 1); },
        [](O& o, int v) { o.SetDefaultGroupWorkByFeeEarner(v == 1); });
    FFeeEarnerInfoInBillBox = AddRadio(
        pgRatesNarrative, "FeeEarnerInfoInBillBox", QStringLiteral("Add Fee Earner information to the Bill"),
        {QStringLiteral("No"), QStringLiteral("As text at the end of the narrative"),
         QStringLiteral("As a table in a separate schedule"),
         QStringLiteral("As a table in a schedule when fee earners exceed")},
        [](const B& b) { return int(b.FeeEarnerInfoInBill()); },
        [](B& b, int v) { b.SetFeeEarnerInfoInBill(TFeeEarnerInfo(v)); },
        [](O& o, int v) { o.SetDefaultFeeEarnerInfoInBill(TFeeEarnerInfo(v)); }, [this] { FeeEarnerRule(); }, true);
    FFeeEarnerThresholdBox = new TkrAdvSpinEdit;
    FFeeEarnerThresholdBox->setObjectName(QStringLiteral("FeeEarnerThresholdBox"));
    FFeeEarnerThresholdBox->setRange(0, 9999);
    // Range and starting value are set before OnChange is attached, so the 10 can't reach a bill;
    // UpdateControls replaces it with the bill's own threshold.
    FFeeEarnerThresholdBox->setValue(10);
    Place(P, FFeeEarnerThresholdBox);
    FFeeEarnerThresholdBox->OnChange = [](int Value) {
        TExportingBill* b = Bill();
        // UpdateControls sets this box outside the FFillingCombo guard, and this comparison is
        // what keeps such a fill from being written back.
        if (!b || b->FeeEarnerThreshold() == Value)
            return;
        b->SetFeeEarnerThreshold(Value);
        Defaults().SetDefaultFeeEarnerThreshold(Value);
    };
    FCategoryDescWithFeeEarnerInfoBox = AddRadio(
        pgRatesNarrative, "CategoryDescWithFeeEarnerInfoBox",
        QStringLiteral("As well as the main category description also include"),
        {QStringLiteral("None"), QStringLiteral("Category Description 2"), QStringLiteral("Category Description 3")},
        [](const B& b) { return int(b.CategoryDescWithFeeEarnerInfo()); },
        [](B& b, int v) { b.SetCategoryDescWithFeeEarnerInfo(TFeeEarnerInfoCategory(v)); },
        [](O& o, int v) { o.SetDefaultCategoryDescWithFeeEarnerInfo(TFeeEarnerInfoCategory(v)); });
}

void TBillSectionsForm::BuildSuccessFees()
{
    MakePage(pgSuccessFees, PageTitles[pgSuccessFees]);
    using B = TExportingBill;
    using O = TBillExportOptions;
    AddCheck(pgSuccessFees, "CDFeeOnSuccessFeeBox",
             QStringLiteral("Include Success Fees in Costs Draftsman's Fee calculation"),
             [](const B& b) { return b.CDFeeOnSuccessFee(); }, [](B& b, bool v) { b.SetCDFeeOnSuccessFee(v); },
             [](O& o, bool v) { o.SetDefaultCDFeeOnSuccessFee(v); });
    AddCheck(pgSuccessFees, "SuccessFeeOnSASBox", QStringLiteral("Claim Success Fees on summarily assessed costs"),
             [](const B& b) { return b.SuccessFeeOnSAS(); }, [](B& b, bool v) { b.SetSuccessFeeOnSAS(v); },
             [](O& o, bool v) { o.SetDefaultSuccessFeeOnSAS(v); });
    // CostsSFRule runs on each click, changed or not, so the choice of section below is enabled in
    // step with this box.
    FSuccessFeeOnCostsOfAssessmentBox = AddCheck(
        pgSuccessFees, "SuccessFeeOnCostsOfAssessmentBox", QStringLiteral("Claim Success Fees on Costs of Assessment"),
        [](const B& b) { return b.SuccessFeeOnCostsOfAssessment(); },
        [](B& b, bool v) { b.SetSuccessFeeOnCostsOfAssessment(v); },
        [](O& o, bool v) { o.SetDefaultSuccessFeeOnCostsOfAssessment(v); }, [this] { CostsSFRule(); }, true);
    FCostsSFInCostsSectionBox = AddRadio(
        pgSuccessFees, "CostsSFInCostsSectionBox", QStringLiteral("Show Success fee on Costs of Assessment in"),
        {QStringLiteral("Additional Liabilities Section"), QStringLiteral("Costs of Assessment Section")},
        [](const B& b) { return b.CostsSFInCostsSection() ? 1 : 0; },
        [](B& b, int v) { b.SetCostsSFInCostsSection(v == 1); },
        [](O& o, int v) { o.SetDefaultCostsSFInCostsSection(v == 1); });
}

void TBillSectionsForm::BuildEnhancement()
{
    MakePage(pgEnhancement, PageTitles[pgEnhancement]);
    using B = TExportingBill;
    using O = TBillExportOptions;
    // The positions run against the flag: "Excluded" is position 0 and stands for true, so the
    // getter maps true to 0 and the setters test for 0.
    AddRadio(pgEnhancement, "MarkExcludedEnhBox", QStringLiteral("Mark enhancement where it is"),
             {QStringLiteral("Excluded"), QStringLiteral("Not Excluded")},
             [](const B& b) { return b.MarkExcludedEnh() ? 0 : 1; },
             [](B& b, int v) { b.SetMarkExcludedEnh(v == 0); },
             [](O& o, int v) { o.SetDefaultMarkExcludedEnh(v == 0); });
    FEnhMarkerBox = AddEdit(pgEnhancement, "EnhMarkerBox", QStringLiteral("Primary Marker"),
            [](const B& b) { return b.EnhMarker(); }, [](B& b, const QString& v) { b.SetEnhMarker(v); },
            [](O& o, const QString& v) { o.SetDefaultEnhMarker(v); });
    AddEdit(pgEnhancement, "SecondaryEnhMarkerBox", QStringLiteral("Secondary Marker"),
            [](const B& b) { return b.SecondaryEnhMarker(); },
            [](B& b, const QString& v) { b.SetSecondaryEnhMarker(v); },
            [](O& o, const QString& v) { o.SetDefaultSecondaryEnhMarker(v); });
    AddRadio(pgEnhancement, "CategoryDescMarkerBox",
             QStringLiteral("Where Category Enhancement is shown as a marker use"),
             {QStringLiteral("Category Description 1"), QStringLiteral("Category Description 2"),
              QStringLiteral("Category Description 3")},
             [](const B& b) { return int(b.CategoryDescMarker()); },
             [](B& b, int v) { b.SetCategoryDescMarker(TCategoryDescriptionIndex(v)); },
             [](O& o, int v) { o.SetDefaultCategoryDescMarker(TCategoryDescriptionIndex(v)); });
}

void TBillSectionsForm::BuildFixedFee()
{
    MakePage(pgFixedFee, PageTitles[pgFixedFee]);
    using B = TExportingBill;
    using O = TBillExportOptions;
    // This box and FFFShowFASInColumnsBox both lead to FixedFeeRule, which sets the other boxes of
    // the page from the bill.
    FFFFAdvOnlyBox = AddCheck(
        pgFixedFee, "FFFAdvOnlyBox", QStringLiteral("Claim Advocacy Only"),
        [](const B& b) { return b.FFFAdvOnly(); }, [](B& b, bool v) { b.SetFFFAdvOnly(v); },
        [](O& o, bool v) { o.SetDefaultFFFAdvOnly(v); }, [this] { FixedFeeRule(); }, true);
    FFFFSeparateSubtotalsBox = AddCheck(
        pgFixedFee, "FFFSeparateSubtotalsBox", QStringLiteral("Show separate subtotals for core costs"),
        [](const B& b) { return b.FFFSeparateSubtotals(); }, [](B& b, bool v) { b.SetFFFSeparateSubtotals(v); },
        [](O& o, bool v) { o.SetDefaultFFFSeparateSubtotals(v); });
    FFFFEnhOnCoreCOstsBox = AddCheck(
        pgFixedFee, "FFFEnhOnCoreCOstsBox", QStringLiteral("Claim enhancement on core costs"),
        [](const B& b) { return b.FFFEnhOnCoreCosts(); }, [](B& b, bool v) { b.SetFFFEnhOnCoreCosts(v); },
        [](O& o, bool v) { o.SetDefaultFFFEnhOnCoreCosts(v); });
    FFFFShowFixedFeeCare2007Box = AddCheck(
        pgFixedFee, "FFFShowFixedFeeCare2007Box", QStringLiteral("Show CLAIM1A Care 2007 Fixed Fee after Bill Summary"),
        [](const B& b) { return b.FFFShowFixedFeeCare2007(); },
        [](B& b, bool v) { b.SetFFFShowFixedFeeCare2007(v); },
        [](O& o, bool v) { o.SetDefaultFFFShowFixedFeeCare2007(v); });
    FFFFShowFASInColumnsBox = AddCheck(
        pgFixedFee, "FFFShowFASInColumnsBox", QStringLiteral("Claim FAS in Columns (and carry forward)"),
        [](const B& b) { return b.FFFShowFASInColumns(); }, [](B& b, bool v) { b.SetFFFShowFASInColumns(v); },
        [](O& o, bool v) { o.SetDefaultFFFShowFASInColumns(v); }, [this] { FixedFeeRule(); });
    FFFFCDFeeOnFASBox = AddCheck(
        pgFixedFee, "FFFCDFeeOnFASBox", QStringLiteral("Include FAS in Costs Draftsman's Fee Calculation"),
        [](const B& b) { return b.FFFCDFeeOnFAS(); }, [](B& b, bool v) { b.SetFFFCDFeeOnFAS(v); },
        [](O& o, bool v) { o.SetDefaultFFFCDFeeOnFAS(v); });
}

void TBillSectionsForm::BuildLegalAidSchedule()
{
    MakePage(pgLegalAidSchedule, PageTitles[pgLegalAidSchedule]);
    using B = TExportingBill;
    using O = TBillExportOptions;
    AddCheck(pgLegalAidSchedule, "RatesInCLSSchBox", QStringLiteral("Show Legal Aid Rates in Legal Aid Schedule"),
             [](const B& b) { return b.RatesInCLSSch(); }, [](B& b, bool v) { b.SetRatesInCLSSch(v); },
             [](O& o, bool v) { o.SetDefaultRatesInCLSSch(v); });
    AddCheck(pgLegalAidSchedule, "EnhInCLSSchBox",
             QStringLiteral("Show Enhancement Justification in Legal Aid Schedule"),
             [](const B& b) { return b.EnhInCLSSch(); }, [](B& b, bool v) { b.SetEnhInCLSSch(v); },
             [](O& o, bool v) { o.SetDefaultEnhInCLSSch(v); });
}

void TBillSectionsForm::BuildFrontBackSheets()
{
    MakePage(pgFrontBackSheets, PageTitles[pgFrontBackSheets]);
    using B = TExportingBill;
    using O = TBillExportOptions;
    // The position is cast to TParagraphAlignment, so the four choices must stay in that enum's
    // order.
    AddRadio(pgFrontBackSheets, "FrontSheetAlignmentBox", QStringLiteral("Assessment Details Alignment"),
             {QStringLiteral("Left"), QStringLiteral("Centre"), QStringLiteral("Right"), QStringLiteral("Justified")},
             [](const B& b) { return int(b.FrontSheetAlignment()); },
             [](B& b, int v) { b.SetFrontSheetAlignment(TParagraphAlignment(v)); },
             [](O& o, int v) { o.SetDefaultFrontSheetAlignment(TParagraphAlignment(v)); });
    AddCheck(pgFrontBackSheets, "FrontSheetTramlinesBox", QStringLiteral("Put Assessment Details in Tramlines"),
             [](const B& b) { return b.FrontSheetTramlines(); }, [](B& b, bool v) { b.SetFrontSheetTramlines(v); },
             [](O& o, bool v) { o.SetDefaultFrontSheetTramlines(v); });
}

// --- The window base ------------------------------------------------------------

TExportingBill* TBillSectionsForm::Bill()
{
    // Looked up again on each call, so the handlers hold no pointer to a bill that may since have
    // been closed. The result is null without a current bill, without case details, or when the
    // exporting bill is of another class; callers have to test it.
    const TBill* B = Current->Bill();
    if (!B || !B->CaseDetails())
        return nullptr;
    return dynamic_cast<TExportingBill*>(B->CaseDetails()->ExportingBill());
}

void TBillSectionsForm::FormShow()
{
    // Cleared before the list is filled, because SectionsBoxClick ignores row changes while
    // FUpdating is set.
    FUpdating = false;
    FEnabling = false;
    SetCommonName(QStringLiteral("Bill Sections Window"));
    TkrModeless::FormShow();
    RefreshSections();
    FPageControl->setCurrentIndex(pgGeneral);
    // The list is the way to the pages: it takes the keys first.
    FSectionsBox->setFocus(Qt::OtherFocusReason);
}

void TBillSectionsForm::HubMessage(const TkrMessageEvent& Message)
{
    // A party's position changed (or any refresh of the window): the list
    // follows the bill.
    if (Message.Message() == TkrMessage::UpdateControls) {
        // The message ends here and does not go to the base class, but the base's UpdateControls
        // still runs, called from the one in this class.
        RefreshSections();
        return;
    }
    TkrModeless::HubMessage(Message);
}

void TBillSectionsForm::ControlChanged(TkrControlChangedEvent&) {}

bool TBillSectionsForm::event(QEvent* Event)
{
    // Certificate groups were edited elsewhere. Returning true marks the event as handled, so the
    // base class does not see it.
    if (Event->type() == TkrCertificateGroupsChangedEvent::Type()) {
        CertificateGroupsChanged();
        return true;
    }
    return TkrModeless::event(Event);
}

void TBillSectionsForm::CLSIPRefresh()
{
    TkrModeless::CLSIPRefresh();
    // IP() and CLS() decide which entries are listed, so the list has to be rebuilt before the
    // controls are filled again.
    RebuildList();
    UpdateControls();
}

void TBillSectionsForm::RefreshSections()
{
    RebuildList();
    UpdateControls();
}

// Brings the window into line with the bill in a fixed order: combo items first, then the fills,
// then the combo values, then the rules. Items have to be there before a position can be chosen,
// and several rules read the state of controls that the fills have just set. Without a bill the
// controls keep what they showed.
void TBillSectionsForm::UpdateControls()
{
    TkrModeless::UpdateControls();
    TExportingBill* B = Bill();
    if (!B)
        return;
    {
        // Clearing and refilling a combo box changes its current text and position. Without this
        // flag the change handlers could store those passing values in the bill and the defaults.
        FFillingCombo = true;
        // The guard resets the flag when the block is left, whichever way that happens.
        const auto Done = qScopeGuard([this] { FFillingCombo = false; });
        FCategoryDescriptionRatesBox->clear();
        FCategoryDescriptionRatesBox->addItems(kr::GetCategoryDescriptionTypes(false));
        FillCertificateGroups();
    }
    for (const TFill& F : FFills)
        F.Fill(*B);
    {
        FFillingCombo = true;
        const auto Done = qScopeGuard([this] { FFillingCombo = false; });
        FCertificateGroupBox->setCurrentText(B->CertificateGroup());
        FCategoryDescriptionRatesBox->setCurrentIndex(int(B->CategoryDescriptionRates()));
    }
    FFeeEarnerThresholdBox->setValue(B->FeeEarnerThreshold());
    // WorkDoneRule is not among these rules, because it rewrites the column settings of several
    // sections in the bill and would do so at each refresh.
    BlankDisbRule();
    PhaseGroupingRule();
    ColumnLinesRule();
    LegalAidColumnLinesRule();
    RatesPositionRule();
    FeeEarnerRule();
    CostsSFRule();
    FixedFeeRule();
    FillSectionsPage();
}

// Callers set FFillingCombo first and put the text back afterwards, since clearing the list can
// also lose the text in the box.
void TBillSectionsForm::FillCertificateGroups()
{
    FCertificateGroupBox->clear();
    FCertificateGroupBox->addItems(kr::GetCertificateGroups());
}

void TBillSectionsForm::WorkDoneBoxClick() { FWorkDoneBox->OnClick(); }

// Runs the save that leaving the box would run. The handler is there from construction on, as
// BuildEnhancement registers it.
void TBillSectionsForm::EnhMarkerBoxExit() { FExitHandlers.value(FEnhMarkerBox)(); }

void TBillSectionsForm::CertificateGroupsChanged()
{
    FFillingCombo = true;
    const auto Done = qScopeGuard([this] { FFillingCombo = false; });
    // Saved before the list is cleared and put back after it. The text survives even if its group
    // has just been removed, so the bill and the box go on showing the same name.
    const QString Text = FCertificateGroupBox->currentText();
    FillCertificateGroups();
    FCertificateGroupBox->setCurrentText(Text);
}

void TBillSectionsForm::CertificateGroupBoxChange()
{
    TExportingBill* B = Bill();
    // While the list is being filled the text may be empty or that of the first item, which is no
    // choice of the user's.
    if (FFillingCombo || !B)
        return;
    const QString Text = FCertificateGroupBox->currentText();
    if (Text == B->CertificateGroup())
        return;
    B->SetCertificateGroup(Text);
    Defaults().SetDefaultCertificateGroup(Text);
}

void TBillSectionsForm::CategoryDescriptionRatesChange()
{
    TExportingBill* B = Bill();
    const int Index = FCategoryDescriptionRatesBox->currentIndex();
    // The position is -1 when nothing is chosen, as just after clear(); casting that to the enum
    // would store a value outside it.
    if (FFillingCombo || FUpdating || !B || Index < 0 || Index == int(B->CategoryDescriptionRates()))
        return;
    B->SetCategoryDescriptionRates(TCategoryDescriptionIndex(Index));
    Defaults().SetDefaultCategoryDescriptionRates(TCategoryDescriptionIndex(Index));
}

// --- Rules ----------------------------------------------------------------------

void TBillSectionsForm::BlankDisbRule()
{
    // Just enables or disables: the summary setting stays in the bill while its box is greyed.
    FBlankDisbSeparateSummaryBox->setEnabled(FBlankDisbMarkBox->isChecked());
}

void TBillSectionsForm::PhaseGroupingRule()
{
    TExportingBill* B = Bill();
    // 0 is "Budget Phases", the grouping that has a budget amount to show. The bill is read and
    // not the radio group, and without a bill the box is disabled.
    FShowBudgetInSummaryBox->setEnabled(B && B->PhaseSummaryGrouping() == 0);
}

void TBillSectionsForm::ColumnLinesRule()
{
    TExportingBill* B = Bill();
    if (!B)
        return;
    // Sets the buttons from the bill. When this rule was started by a click they already agree, so
    // SetRadio returns at once and the handler is not run a second time.
    SetRadio(FColumnLinesBox, int(B->ColumnLines()));
    const bool Lines = B->ColumnLines() != bclNone;
    // Without lines the panel turns grey and the button is disabled, but the bill keeps its
    // colour, which shows again when lines are chosen.
    PaintPanel(FColourPanel, B->LineColour(), Lines);
    FColourBtn->setEnabled(Lines);
}

void TBillSectionsForm::LegalAidColumnLinesRule()
{
    TExportingBill* B = Bill();
    if (!B)
        return;
    // The schedule's lines apply to a bill for which both CLS() and IP() hold. Otherwise the group
    // and its colour row are hidden and their settings in the bill are left as they are.
    const bool Shown = CLS() && IP();
    FCLSSchColumnLinesBox->setVisible(Shown);
    FCLSSchColourRow->setVisible(Shown);
    if (!Shown)
        return;
    SetRadio(FCLSSchColumnLinesBox, int(B->CLSSchColumnLines()));
    const bool Lines = B->CLSSchColumnLines() != bclNone;
    PaintPanel(FCLSSchColourPanel, B->CLSSchLineColour(), Lines);
    FCLSSchColourBtn->setEnabled(Lines);
}

// Rates can go on the front sheet only if the narrative is there as well. Moving the narrative
// from "Front Sheet" to "Bill" disables the rates choice "Front Sheet" and, if that was chosen,
// moves the rates to "Bill".
void TBillSectionsForm::RatesPositionRule()
{
    const bool OnBill = FNarrativePositionBox->ItemIndex() == ndBill;
    EnableChoice(FRatesPositionBox, rdFrontSheet, !OnBill);
    if (OnBill && FRatesPositionBox->ItemIndex() == rdFrontSheet)
        SetRadio(FRatesPositionBox, rdBill);
}

void TBillSectionsForm::FeeEarnerRule()
{
    const int Choice = FFeeEarnerInfoInBillBox->ItemIndex();
    // The number matters just for the choice that adds a schedule when fee earners exceed it. The
    // category choice below needs some fee earner table or text, so it is disabled for fiNone
    // alone.
    FFeeEarnerThresholdBox->setEnabled(Choice == fiScheduleThreshold);
    FCategoryDescWithFeeEarnerInfoBox->setEnabled(Choice != fiNone);
}

void TBillSectionsForm::CostsSFRule()
{
    FCostsSFInCostsSectionBox->setEnabled(FSuccessFeeOnCostsOfAssessmentBox->isChecked());
}

// Sets the page's boxes from the bill, not from what they show, since one setting can override
// another. Claiming advocacy only unticks and disables the two core cost boxes. Showing FAS in
// columns forces its inclusion in the fee calculation.
void TBillSectionsForm::FixedFeeRule()
{
    TExportingBill* B = Bill();
    if (!B)
        return;
    FFFFAdvOnlyBox->setChecked(B->FFFAdvOnly());
    if (B->FFFAdvOnly()) {
        FFFFSeparateSubtotalsBox->setEnabled(false);
        FFFFEnhOnCoreCOstsBox->setEnabled(false);
        FFFFSeparateSubtotalsBox->setChecked(false);
        FFFFEnhOnCoreCOstsBox->setChecked(false);
    } else {
        FFFFSeparateSubtotalsBox->setEnabled(true);
        FFFFEnhOnCoreCOstsBox->setEnabled(true);
        FFFFSeparateSubtotalsBox->setChecked(B->FFFSeparateSubtotals());
        FFFFEnhOnCoreCOstsBox->setChecked(B->FFFEnhOnCoreCosts());
    }
    FFFFShowFixedFeeCare2007Box->setChecked(B->FFFShowFixedFeeCare2007());
    if (B->FFFShowFASInColumns()) {
        FFFFShowFASInColumnsBox->setChecked(true);
        // The bill is set before the box is ticked, so a handler raised by the tick finds no
        // difference and leaves the defaults alone. The value is not put back later: after FAS in
        // columns is turned off, the box is enabled again and still ticked.
        B->SetFFFCDFeeOnFAS(true);
        FFFFCDFeeOnFASBox->setChecked(true);
        FFFFCDFeeOnFASBox->setEnabled(false);
    } else {
        FFFFShowFASInColumnsBox->setChecked(false);
        FFFFCDFeeOnFASBox->setEnabled(true);
        FFFFCDFeeOnFASBox->setChecked(B->FFFCDFeeOnFAS());
    }
}

// Fits five sections to the Work Done choice: party work, documents, travelling, and the party
// sections after the last two. The other sections are not touched. It writes straight to the bill
// and not to the section defaults.
void TBillSectionsForm::WorkDoneRule()
{
    TExportingBill* B = Bill();
    if (!B)
        return;
    const bool WorkDone = FWorkDoneBox->isChecked();
    for (TExportingBillSectionProperties* S : {B->PartyWorkProperties(), B->DocsProperties(),
                                               B->PartyAfterDocumentsProperties(), B->TWProperties(),
                                               B->PartyAfterTWProperties()}) {
        if (!S)
            continue;
        // Turning the section on moves all five into its column. Turning it off moves back to
        // bitTotal just those that pointed at it, so a section claimed elsewhere keeps its column.
        // Numbering is corrected when turning off but is not set when turning on.
        if (WorkDone) {
            S->SetClaimInColumns(bitWorkDone);
        } else {
            if (S->ClaimInColumns() == bitWorkDone)
                S->SetClaimInColumns(bitTotal);
            if (S->Numbering() == bitWorkDone)
                S->SetNumbering(bitTotal);
        }
        // Applies whether Work Done is on or off: a single total becomes a double one, and other
        // values stay.
        if (S->CLSIPSection() == cisSingleTotal)
            S->SetCLSIPSection(cisDoubleTotal);
    }
    // One of the five may be the section now on show, so its page is filled again with the new
    // values.
    FillSectionsPage();
}

void TBillSectionsForm::ColourBtnClick(bool LegalAid)
{
    TExportingBill* B = Bill();
    TCommandHub* Hub = InstalledHub();
    if (!B || !Hub)
        return;
    QLabel* Panel = LegalAid ? FCLSSchColourPanel : FColourPanel;
    const uint32_t Old = uint32_t(LegalAid ? B->CLSSchLineColour() : B->LineColour());
    // The picker starts from the colour the panel shows, while Old comes from the bill, because
    // Old is what an undo has to restore.
    const uint32_t Chosen = Hub->PickColour(uint32_t(Panel->property("colour").toInt()));
    // Picking the same colour leaves no empty step in the undo list.
    if (Chosen == Old)
        return;
    // Recorded with both values before the bill is changed; the text tells the bill's colour from
    // the schedule's when the edit is undone.
    UndoUI->CreateUserEdit(udColour, Old, Chosen,
                           LegalAid ? QStringLiteral("CLS Sch Column Lines") : QStringLiteral("Bill Column Lines"),
                           WindowType());
    if (LegalAid) {
        B->SetCLSSchLineColour(int32_t(Chosen));
        Defaults().SetDefaultCLSSchLineColour(int32_t(Chosen));
    } else {
        B->SetLineColour(int32_t(Chosen));
        Defaults().SetDefaultLineColour(int32_t(Chosen));
    }
    // Painted as shown without asking for the line setting, since the button is enabled only while
    // there are lines.
    PaintPanel(Panel, int32_t(Chosen), true);
}

// --- The list -------------------------------------------------------------------

QString TBillSectionsForm::EntryText(int Code)
{
    // The range test matters because ChosenCode gives -1 when nothing is chosen, which would
    // otherwise read before the table.
    return Code >= 0 && Code < EntryCount ? QString::fromUtf16(Entries[Code].Text) : QString();
}

TkrDataType TBillSectionsForm::EntryDataType(int Code)
{
    // A code outside the table counts as dtFiles, so IsPartySection answers false for it.
    return Code >= 0 && Code < EntryCount ? Entries[Code].DataType : dtFiles;
}

bool TBillSectionsForm::IsPartySection(int Code) { return EntryDataType(Code) == dtPartyWork; }

// The code is stored in the item, because rows and codes drift apart once entries are left out. If
// IP() is false, "Phase Bills" is not listed and "Lines & Headers", code 2, stands in row 1.
int TBillSectionsForm::ChosenCode() const
{
    const QListWidgetItem* Item = FSectionsBox->currentItem();
    return Item ? Item->data(Qt::UserRole).toInt() : -1;
}

// Chooses an entry by its code and returns false if the current list does not contain it, in which
// case the page stays as it was.
bool TBillSectionsForm::ChooseCode(int Code)
{
    for (int Row = 0; Row < FSectionsBox->count(); ++Row)
        if (FSectionsBox->item(Row)->data(Qt::UserRole).toInt() == Code) {
            // setCurrentRow signals only when the row changes, so for the row already chosen the
            // page has to be shown directly.
            if (FSectionsBox->currentRow() == Row)
                ShowChosenPage();
            else
                FSectionsBox->setCurrentRow(Row);
            return true;
        }
    return false;
}

void TBillSectionsForm::SectionsBoxClick()
{
    if (!FUpdating)
        ShowChosenPage();
}

void TBillSectionsForm::RebuildList()
{
    // Read before the list is cleared, since clearing loses the current item.
    const int Was = ChosenCode();
    // Clearing and refilling would otherwise signal row changes and open pages in passing. With
    // signals off, the page has to be shown by the explicit call at the end.
    const QSignalBlocker Quiet(FSectionsBox);
    FSectionsBox->clear();
    const TBill* Bill = Current->Bill();
    // Without a bill the list stays empty and the current page is left alone.
    if (!Bill)
        return;
    auto Party = [Bill](TPartyPosition P) { return Bill->HasPartyPosition(P); };
    // One flag for each code, in the order of Entries; an entry added there needs its flag at the
    // same place here. If CLS() holds and IP() does not, codes 5 and 6 are listed while 1, 4, 7
    // and 19 are not.
    const bool Listed[EntryCount] = {
        true,
        IP(),
        true,
        true,
        IP(),
        CLS(),
        CLS(),
        CLS() && IP(),
        true,
        Party(ppBeforeProc),
        true,
        Party(ppAfterProc),
        true,
        true,
        Party(ppAfterDocuments),
        true,
        Party(ppAfterTW),
        Party(ppAfterWorkDone),
        Party(ppAfterDisbs),
        IP() && Party(ppAfterSF),
        true,
        Party(ppAfterCosts),
    };
    for (int Code = 0; Code < EntryCount; ++Code)
        if (Listed[Code]) {
            // Passing the list to the constructor appends the item and gives the list its
            // ownership.
            auto* Item = new QListWidgetItem(EntryText(Code), FSectionsBox);
            Item->setData(Qt::UserRole, Code);
        }
    // The entry chosen before stays chosen (with its page); else "General".
    int Row = 0;
    for (int R = 0; R < FSectionsBox->count(); ++R)
        if (FSectionsBox->item(R)->data(Qt::UserRole).toInt() == Was)
            Row = R;
    FSectionsBox->setCurrentRow(Row);
    ShowChosenPage();
}

void TBillSectionsForm::ShowChosenPage()
{
    const int Code = ChosenCode();
    // Nothing is chosen, for instance when there is no bill: the page that is open stays.
    if (Code < 0)
        return;
    // Codes below FirstSectionCode are page indexes themselves. The higher ones share a single
    // page, which is filled again with the section just chosen.
    if (Code < FirstSectionCode) {
        FPageControl->setCurrentIndex(Code);
        return;
    }
    FPageControl->setCurrentIndex(pgSections);
    FillSectionsPage();
}

// Finds the settings of a section in the bill. The case numbers are positions in Entries, so
// moving a row there means changing them here, in SectionDefaultsOf and in the flags of
// RebuildList. Codes 0 to 8 have no section and give null.
TExportingBillSectionProperties* TBillSectionsForm::SectionOf(TExportingBill& B, int Code)
{
    switch (Code) {
    case 9: return B.PartyBeforeProcProperties();
    case 10: return B.ProcProperties();
    case 11: return B.PartyAfterProcProperties();
    case 12: return B.PartyWorkProperties();
    case 13: return B.DocsProperties();
    case 14: return B.PartyAfterDocumentsProperties();
    case 15: return B.TWProperties();
    case 16: return B.PartyAfterTWProperties();
    case 17: return B.PartyAfterWorkDoneProperties();
    case 18: return B.PartyAfterDisbsProperties();
    case 19: return B.PartyAfterSFProperties();
    case 20: return B.CostsProperties();
    case 21: return B.PartyAfterCostsProperties();
    default: return nullptr;
    }
}

// The counterpart of SectionOf for the defaults. Both must map a code to the same section, or a
// change made to one section would be kept as the default of another.
TBillSectionDefaults* TBillSectionsForm::SectionDefaultsOf(TBillExportOptions& O, int Code)
{
    switch (Code) {
    case 9: return O.DefaultPartyBeforeProcProperties();
    case 10: return O.DefaultProcProperties();
    case 11: return O.DefaultPartyAfterProcProperties();
    case 12: return O.DefaultPartyWorkProperties();
    case 13: return O.DefaultDocsProperties();
    case 14: return O.DefaultPartyAfterDocumentsProperties();
    case 15: return O.DefaultTWProperties();
    case 16: return O.DefaultPartyAfterTWProperties();
    case 17: return O.DefaultPartyAfterWorkDoneProperties();
    case 18: return O.DefaultPartyAfterDisbsProperties();
    case 19: return O.DefaultPartyAfterSFProperties();
    case 20: return O.DefaultCostsProperties();
    case 21: return O.DefaultPartyAfterCostsProperties();
    default: return nullptr;
    }
}

// Null without a bill, with nothing chosen, or while one of the general pages is chosen, so the
// caller has to test it.
TExportingBillSectionProperties* TBillSectionsForm::ChosenSection() const
{
    TExportingBill* B = Bill();
    return B ? SectionOf(*B, ChosenCode()) : nullptr;
}

void TBillSectionsForm::PreviewBtnClick()
{
    const int Code = ChosenCode();
    TCommandHub* Hub = InstalledHub();
    const TBill* B = Current->Bill();
    // A preview needs a section, so the general entries and an empty choice, -1, end here.
    if (!Hub || !B || Code < FirstSectionCode)
        return;
    QString Template;
    // The first template named in the bill's export options is used. If the options are of another
    // class, or name no template, the preview is asked for with an empty name.
    if (const auto* Choices = dynamic_cast<const krBillExportOptions::TBillExportOptions*>(B->ExportOptions())) {
        QStringList Names;
        Choices->BillTemplates(Names);
        if (!Names.isEmpty())
            Template = Names.first();
    }
    Hub->PreviewSection(edBill, Template, EntryDataType(Code));
}

void RegisterBillSectionsWindow(TCommandHub& Hub, TBillSectionsForm*& Variable)
{
    Hub.RegisterOpener(wtBillSections,
                       [&Variable] { TkrModeless::CreateSingleInstance(Variable, wtBillSections); });
}
