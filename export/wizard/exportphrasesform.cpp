/*
 * Builds and runs the modal window where export phrases are edited, either those of one template
 * or the application's own. The chosen section number picks a row of the Sections table, whose
 * fill function lists the phrases. Choosing a phrase loads its tokens into FPhraseBox, which the
 * Simple and Advanced pages both edit. Token and style edits set FEdited and return to the phrase
 * through CommitPhrase, while the simple texts are written to it at each change. FFilling counts
 * nested fills and mutes guarded handlers while it is above zero, so each increment needs its
 * decrement. The format pages are single widgets that move between the two pages.
 */
#include "export/wizard/exportphrasesform.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/prompt.h"
#include "core/framework/rtftext.h"
#include "core/framework/texthelpers.h"
#include "core/framework/tokenizer.h"
#include "export/model/exportingtemplate.h"
#include "export/options/billexportchoices.h"
#include "export/options/billexportoptions.h"
#include "export/options/breakdownexportoptions.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/generalexportoptions.h"
#include "export/options/phrasedescriptions.h"
#include "export/options/propertyphrases.h"
#include "export/wizard/phrasedisplay.h"
#include "hub/commandhub.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace {

using TFill = void (*)(const TExportOptions&, TExportPhraseList&);

// Groups the sections by the options class that owns their phrases. MakeSectionOptions switches on
// it to build the matching defaults, so a new kind needs a case there too.
enum TSectionKind : uint8_t { skCostsBudget, skJBill, skBill, skCLAIM1, skCasePlan, skBreakdown, skReport, skProperty };

// One row per section number. The number is also the value stored with the entry in the section
// list, so it links the list, the flags, the preview target and the phrases.
struct TSection
{
    // Must equal the row's index in Sections, because SectionOf and FillSections index the table
    // by it directly.
    int No;
    // Caption in the section list, passed on as written, so an ampersand stands single here.
    const char* Text;
    // Heading above the phrase list. Ampersands are doubled here, and FillPhraseList turns each
    // pair back into one before showing it.
    const char* Heading;
    // Chooses the class whose defaults "Restore Default" reads.
    TSectionKind Kind;
    // Appends the section's phrases to the list it is given, taking them from whichever options
    // set is passed in. The same table therefore serves a template and the application.
    TFill Fill;
};

// Makes a lambda without captures, which is what lets it convert to the plain function pointer
// TFill. Obj is the accessor on the options set and Method the list-filling call on what it
// returns.
#define KR_FILL(Obj, Method) [](const TExportOptions& O, TExportPhraseList& L) { O.Obj()->Method(L); }

// Rows stay in number order without gaps, since a row is found by its position. Inserting one in
// the middle would shift the later numbers, which are also written as literals in
// SectionFlagsHold, SectionListed, PreviewTargetOf, FillSections and the checks for 31 and 33.
const TSection Sections[] = {
    {0, "Costs Budget", "Costs Budget Phrases", skCostsBudget, KR_FILL(CostsBudgetEP, GetExportPhrases)},
    {1, "Costs Budget Documentation/Report", "Costs Budget Documentation Phrases", skCostsBudget,
     KR_FILL(CostsBudgetEP, GetSDExportPhrases)},
    {2, "Electronic Bills - Front Sheet", "Electronic Bill Front Sheet Phrases", skJBill,
     KR_FILL(JBillEP, GetFrontSheetExportPhrases)},
    {3, "Electronic Bills - Solicitor", "Electronic Bill Solicitor Phrases", skJBill,
     KR_FILL(JBillEP, GetSolicitorExportPhrases)},
    {4, "Electronic Bills - Certificates", "Electronic Bill Certificate Phrases", skJBill,
     KR_FILL(JBillEP, GetCertificateExportPhrases)},
    {5, "Electronic Bills - Standard Items", "Electronic Bill Standard Item Phrases", skJBill,
     KR_FILL(JBillEP, GetRoutineExportPhrases)},
    {6, "Bill - General", "Bill Phrases", skBill, KR_FILL(BillEP, GetExportPhrases)},
    {7, "Bill - Rates", "Bill Rates Phrases", skBill, KR_FILL(BillEP, GetRatesExportPhrases)},
    {8, "Bill - Procedural Steps", "Bill Procedural Step Phrases", skBill, KR_FILL(BillEP, GetProcExportPhrases)},
    {9, "Bill - Party Work", "Bill Party Work Phrases", skBill, KR_FILL(BillEP, GetPartyExportPhrases)},
    {10, "Bill - Documents", "Bill Documents Phrases", skBill, KR_FILL(BillEP, GetDocsExportPhrases)},
    {11, "Bill - Travelling & Waiting", "Bill Travelling && Waiting Phrases", skBill,
     KR_FILL(BillEP, GetTWExportPhrases)},
    {12, "Bill - Success Fees", "Success Fee Phrases", skBill, KR_FILL(BillEP, GetSuccessFeeExportPhrases)},
    {13, "Bill - Costs of Assessment", "Bill Costs of Asssessment Phrases", skBill,
     KR_FILL(BillEP, GetCostsExportPhrases)},
    {14, "Bill - Enhancement", "Bill Enhancement Phrases", skBill, KR_FILL(BillEP, GetEnhancementExportPhrases)},
    {15, "Bill - Part Summary", "Bill Part Summary Phrases", skBill, KR_FILL(BillEP, GetPartSummaryExportPhrases)},
    {16, "Bill - Bill Summary", "Bill Summary Phrases", skBill, KR_FILL(BillEP, GetBillSummaryExportPhrases)},
    {17, "Bill - Legal Aid Summary", "Bill Legal Aid Summary Phrases", skBill,
     KR_FILL(BillEP, GetLSCSummaryExportPhrases)},
    {18, "Bill - Front & Back Sheet", "Front && Back Sheet Phrases", skBill,
     KR_FILL(BillEP, GetFrontSheetExportPhrases)},
    {19, "Bill - Phases", "Phase Phrases", skBill, KR_FILL(BillEP, GetPhaseExportPhrases)},
    {20, "CLAIM1 & CLAIM1A", "CLAIM1 && CLAIM1A Phrases", skCLAIM1, KR_FILL(CLAIM1EP, GetExportPhrases)},
    {21, "Case Plan", "Case Plan Phrases", skCasePlan, KR_FILL(CasePlanEP, GetExportPhrases)},
    {22, "Breakdowns - General", "Breakdown Phrases", skBreakdown, KR_FILL(BreakdownEP, GetExportPhrases)},
    {23, "Breakdowns - Rates", "Breakdown Rates Phrases", skBreakdown, KR_FILL(BreakdownEP, GetRatesExportPhrases)},
    {24, "Breakdowns - Procedural Steps", "Breakdown Procedural Step Phrases", skBreakdown,
     KR_FILL(BreakdownEP, GetProcStepExportPhrases)},
    {25, "Breakdowns - Parties", "Breakdown Party Phrases", skBreakdown, KR_FILL(BreakdownEP, GetPartyExportPhrases)},
    {26, "Breakdowns - Other Profit Costs", "Breakdown Other Profit Costs Phrases", skBreakdown,
     KR_FILL(BreakdownEP, GetOtherProfitExportPhrases)},
    {27, "Breakdowns - Summarily Assessed Costs", "Breakdown Summarily Assessed Costs Phrases", skBreakdown,
     KR_FILL(BreakdownEP, GetSACExportPhrases)},
    {28, "Breakdowns - Disbursements", "Breakdown Disbursement Phrases", skBreakdown,
     KR_FILL(BreakdownEP, GetDisbsExportPhrases)},
    {29, "Breakdowns - Costs Draftsman", "Breakdown Costs Draftsman Phrases", skBreakdown,
     KR_FILL(BreakdownEP, GetCostsExportPhrases)},
    {30, "Breakdowns - Totals", "Breakdown Totals Phrases", skBreakdown, KR_FILL(BreakdownEP, GetTotalExportPhrases)},
    {31, "Breakdowns - N260", "N260 Phrases", skBreakdown, KR_FILL(BreakdownEP, GetN260ExportPhrases)},
    {32, "Reports", "Report Phrases", skReport, KR_FILL(ReportEP, GetExportPhrases)},
    {33, "Properties", "Properties Phrases", skProperty, KR_FILL(PropertyPhrases, GetExportPhrases)},
};

#undef KR_FILL

// Bounds-checked lookup. A negative number, such as the -1 SelectedSection gives when nothing is
// selected, or one past the table yields null, which callers treat as no section.
const TSection* SectionOf(int No)
{
    return No >= 0 && No < int(std::size(Sections)) ? &Sections[No] : nullptr;
}

QString S(const char* Text) { return QString::fromUtf8(Text); }

// The flags a section's phrases are filled under.
bool SectionFlagsHold(int No, bool IP, bool CLS, bool COP)
{
    // The tests run from special to general, so their order matters. Numbers that no test catches,
    // such as 6 or 32, need no flag and fall through to true.
    if (No <= 5)
        return IP;
    if (No == 12)
        return IP;
    if (No == 14 || No == 17 || No == 20 || No == 21)
        return CLS;
    // Has to stand before the 22 to 31 range test, which would otherwise catch 27 as well. With
    // COP set and IP clear, 26 holds through the range while 27 does not.
    if (No == 27)
        return IP;
    if (No >= 22 && No <= 31)
        return IP || COP;
    return true;
}

// Whether a section is listed for a template's documents (Docs null: no template).
bool SectionListed(int No, const TExportDocumentsSet* Docs, bool IP, bool CLS, bool COP)
{
    // Answers false without a template, so each rule pairs it with NoT to let the section through
    // in that case. A template with an empty document set is different: the document tests then
    // fail, and of all the sections just 33 is listed.
    auto Has = [Docs](TExportDocuments D) { return Docs && (*Docs & ExportDocumentBit(D)); };
    const bool NoT = !Docs;
    if (No <= 1)
        return IP && (NoT || Has(edCostsBudget));
    if (No <= 5)
        return IP && (NoT || Has(edJBill));
    // Tested ahead of the 6 to 19 range because the front sheet follows its own document and not
    // the bill.
    if (No == 18)
        return NoT || Has(edFrontSheet);
    if (No <= 19) {
        // The rule section 6 follows, shared by the rest of the bill range. Sections 12, 14 and 17
        // add a flag to it: for a template with edBill and IP clear, 13 is listed and 12 is not.
        const bool AsSix = NoT || Has(edBill) || Has(edCLSSchedule);
        if (No == 12)
            return AsSix && IP;
        if (No == 14 || No == 17)
            return AsSix && CLS;
        return AsSix;
    }
    if (No == 20)
        return CLS && (NoT || Has(edCLAIM1));
    if (No == 21)
        return CLS && (NoT || Has(edCasePlan));
    if (No <= 31)
        return (IP || COP) && (NoT || Has(edBreakdown));
    if (No == 32)
        return NoT || Has(edReport);
    // Reached for 33. A front sheet by itself hides the properties, but a front sheet together
    // with a bill keeps them; edNOC or edReport hides them whatever else is in the set.
    return NoT || ((!Has(edFrontSheet) || Has(edBill)) && !Has(edNOC) && !Has(edReport));
}

// What the preview is asked to show for a section: the document to produce and the data type to go
// with it.
struct TPreviewTarget
{
    TExportDocuments Doc;
    TkrDataType DT;
};

// Maps a section to its preview. Several sections may share a target, as 24 and 27 do, because the
// preview is chosen by document and data type and not by section number.
TPreviewTarget PreviewTargetOf(int No)
{
    switch (No) {
    case 0: case 1: return {edCostsBudget, dtBills};
    case 2: case 3: case 4: case 5: return {edJBill, dtBills};
    case 7: return {edBill, dtRates};
    case 8: return {edBill, dtProcSteps};
    case 9: return {edBill, dtPartyWork};
    case 10: return {edBill, dtDocuments};
    case 11: return {edBill, dtTWAtts};
    case 13: return {edBill, dtCostsAtts};
    case 15: return {edBill, dtParts};
    case 18: return {edFrontSheet, dtCaseParty};
    case 19: return {edBill, dtCaseParty};
    case 20: return {edCLAIM1, dtBills};
    case 21: return {edCasePlan, dtBills};
    case 22: case 26: case 28: case 30: case 31: return {edBreakdown, dtBills};
    case 23: return {edBreakdown, dtRates};
    case 24: case 27: return {edBreakdown, dtProcSteps};
    case 25: return {edBreakdown, dtPartyWork};
    case 29: return {edBreakdown, dtCostsAtts};
    case 32: return {edReport, dtBills};
    // Covers 6, 12, 14, 16, 17 and 33, and also -1 when no section is selected, so a preview
    // request has a target in every case.
    default: return {edBill, dtBills};
    }
}

// A size typed into a style box: 0 to 255, anything else counts as no number.
int TypedFontSize(const QString& Text)
{
    // Zero doubles as "no size": the size box is left blank for it, and a blank box reads back as
    // zero. " 12 " gives 12, while "300", "-1" and "abc" give 0.
    bool Ok = false;
    const int Value = Text.trimmed().toInt(&Ok);
    return Ok && Value >= 0 && Value <= 255 ? Value : 0;
}

// The choices go in before any signal is connected by the caller, so filling a new box runs no
// handler.
QComboBox* MakeCombo(QWidget* Parent, const char* Name, const QStringList& Items)
{
    auto* Box = new QComboBox(Parent);
    Box->setObjectName(QString::fromLatin1(Name));
    Box->addItems(Items);
    return Box;
}

// Sets the object name and hands the widget back with its own type, so that creation, naming and
// assignment fit in one expression.
template <class T>
T* Named(T* Widget, const char* Name)
{
    Widget->setObjectName(QString::fromLatin1(Name));
    return Widget;
}

// Shared by the currency and decimal pages, so a change of order or wording alters both boxes. The
// words "space" and "double space" stand for characters that could not be seen in a list.
const QStringList SeparatorItems = {QStringLiteral("."), QStringLiteral("space"), QStringLiteral("double space"),
                                    QStringLiteral(":"), QStringLiteral("-"), QStringLiteral("\u00B7")};
// The entries show the numbering itself, so the two mixed-case alphabets differ just in which case
// comes first.
const QStringList SequenceStyles = {QStringLiteral("1, 2, 3, 4..."),      QStringLiteral("i, ii, iii, iv..."),
                                    QStringLiteral("I, II, III, IV..."),  QStringLiteral("a, b, c, d..."),
                                    QStringLiteral("A, B, C, D..."),      QStringLiteral("A, B...Z ,a, b...z"),
                                    QStringLiteral("a, b...z, A, B...Z"), QStringLiteral("one, two, three"),
                                    QStringLiteral("One, Two, Three")};
} // namespace

// ---------------------------------------------------------------------------
// Field format types and kinds

TFieldFormatType TExportPhrasesForm::FieldFormatType(const QString& Field)
{
    // Built once, on the first call, and kept for the life of the program. Keys are upper case,
    // and the lookup does the same to its argument, so field names match in any case.
    static const QHash<QString, TFieldFormatType> Types = [] {
        QHash<QString, TFieldFormatType> H;
        // Splits a space-separated list of names. A name already present keeps its first type, so
        // if one were put in two lists the earlier Add call would decide.
        const auto Add = [&H](TFieldFormatType T, const char* Names) {
            for (const QString& N : QString::fromLatin1(Names).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (!H.contains(N.toUpper()))
                    H.insert(N.toUpper(), T);
        };
        Add(fftCurrency,
            "ActualProfitCls ActualProfitIP ActualProfitVat Amount AmountCLS AmountIP BasicAmount CounselAmount "
            "Damages DisbursementAmount DisbursementLessExpertAmount DraftsmanAmount EnhAmount EnhOn ExpertAmount "
            "FASStandardFee FASSEttlementFee FASBoltOns FASBundleBoltOns FASTravelBoltOns GrandTotal LimitPercentage "
            "Lumpsum NetTotal OriginalDisbursementAmount ProfitAmount SASProfitNet SASProfitVat SASDisbsNet "
            "SASDisbsVat SASCounselNet SASCounselVat SuccessFeeOn TotalAmount TotalDisbsCLS TotalDisbsIP "
            "TotalDisbsVat TotalProfitCLS TotalProfitIP UnlimitedAmount Vat VatAmount VatCLS VatIP VatTotal "
            "FASBoltOnDescription Profit ProfitVAT Disbs DisbsVAT Counsel CounselVAT CounselSFAmount CounselSFVAT");
        Add(fftDecimal,
            "BillEnhRate CategoryEnhRate EnhRate FeeEarnerEnhRate ItemEnhMarkers LimitationPercentage "
            "LimitationPercentageCLS LimitationPercentageIP PartyEnhRate PartEnhRate Percentage PercentageIfActive "
            "PeriodicEnhRate Rate SpecificEnhRate VatRate VatRateIfMulti FASStandardFeeUnits");
        Add(fftSequential,
            "AttsCount CategoryOrder Items ItemsRC LongTCCount LongLOCount LongEOCount LongLICount PartyPrepCount "
            "MiscCount NaturalOrder PartNo PartNoIfMulti RatesFromPart Stageno FASTravelDescription");
        Add(fftDate,
            "AssessmentAuthorities BillHeader BillFooter CLSFundingCertDetails Date DateIfDifferent DatePaid "
            "DateRange ExportDate InvoiceDate SASHearingDetail EstimateDate N260HearingDescription");
        Add(fftTime, "Time TimeRC TimeFormat SDTime IncurredSDTime AnticipatedSDTime");
        return H;
    }();
    // An unlisted field has no format type. FormatPage returns no page for that, so such a token
    // gets no format tab on the Simple page.
    return Types.value(Field.toUpper(), fftNone);
}

// The position in this list is the kind number that the text handlers compare CurrentKind with: 0
// is plain text, 1 primary and 2 secondary text. FormShow fills ObjBox from it in this order, so
// it cannot be sorted or thinned out alone.
const QStringList& TExportPhrasesForm::KindCaptions()
{
    static const QStringList Captions = {
        QStringLiteral("Plain Text"),     QStringLiteral("Primary Text"),  QStringLiteral("Secondary Text"),
        QStringLiteral("Recorded Data"),  QStringLiteral("Current Number"), QStringLiteral("Next Number"),
        QStringLiteral("Current Schedule Number"), QStringLiteral("Next Schedule Number"),
        QStringLiteral("Phrase"),         QStringLiteral("Template"),      QStringLiteral("If"),
        QStringLiteral("Tab"),            QStringLiteral("Newline"),       QStringLiteral("Format Only")};
    return Captions;
}

// Runs parallel to KindCaptions, entry for entry: index 3 is "Recorded Data" there and DATA here.
// Plain text has no keyword, hence the empty first entry. A new kind must go into both lists at
// the same index.
const QStringList& TExportPhrasesForm::KindWords()
{
    static const QStringList Words = {
        QString(),               QStringLiteral("SIMPLETEXT"), QStringLiteral("SIMPLETEXT2"),
        QStringLiteral("DATA"),  QStringLiteral("CURRENTNO"),  QStringLiteral("NEXTNO"),
        QStringLiteral("CURRENTSCHNO"), QStringLiteral("NEXTSCHNO"), QStringLiteral("PHRASE"),
        QStringLiteral("TEMPLATE"), QStringLiteral("IF"),      QStringLiteral("TAB"),
        QStringLiteral("PAR"),   QStringLiteral("FORMATONLY")};
    return Words;
}

// ---------------------------------------------------------------------------
// Construction

TExportPhrasesForm::TExportPhrasesForm(QWidget* Parent)
    : TkrOptionDialog(Parent)
{
    setObjectName(QStringLiteral("ExportPhrasesForm"));
    SetMultiTab(false);
    CancelBtn()->hide();
    // Installed before the pages are built, so the field types are already available when the
    // phrase display is created and its tokens are made.
    FHook = std::make_unique<TFieldFormatTypeHook>(&TExportPhrasesForm::FieldFormatType);
    // Read once here; ApplyExpertMode uses the stored value at each showing, so a change of the
    // option takes effect with the next form.
    bAdvancedEdit = Karvell->Options().AdvancedPhraseEditor();
    BuildPhrasePage();
    // Room for the section names and the Advanced page's controls.
    setMinimumSize(860, 640);
    // The two parts add up to the minimum width of 860.
    Splitter1()->setSizes({230, 630});
}

TExportPhrasesForm::~TExportPhrasesForm()
{
    // The display's tokens go before the hook is put back.
    delete FPhraseBox;
    // The display is a child widget, and left alone it would be deleted by the QWidget destructor,
    // which runs after this class's members, the hook included, are gone. Deleting it early also
    // takes it off its parent's child list, so it is not deleted twice.
    FPhraseBox = nullptr;
    FCurrentToken = nullptr;
}

// Creates the phrase page once, from the constructor. Controls are built first and connected last,
// so setting them up cannot call handlers that expect the remaining widgets to exist.
void TExportPhrasesForm::BuildPhrasePage()
{
    ExportPhrasePage = Named(new QWidget, "ExportPhrasePage");
    auto* Layout = new QVBoxLayout(ExportPhrasePage);
    ExportPhraseLabel = Named(new QLabel(ExportPhrasePage), "ExportPhraseLabel");
    QFont Bold = ExportPhraseLabel->font();
    Bold.setBold(true);
    ExportPhraseLabel->setFont(Bold);
    Layout->addWidget(ExportPhraseLabel);
    EPBox = Named(new QListWidget(ExportPhrasePage), "EPBox");
    // Needed for the list to emit customContextMenuRequested, which opens the copy menu.
    EPBox->setContextMenuPolicy(Qt::CustomContextMenu);
    EPBox->setMaximumHeight(150);
    Layout->addWidget(EPBox);
    lblPhraseDescription = Named(new QLabel(ExportPhrasePage), "lblPhraseDescription");
    QFont Italic = lblPhraseDescription->font();
    Italic.setItalic(true);
    lblPhraseDescription->setFont(Italic);
    lblPhraseDescription->setWordWrap(true);
    Layout->addWidget(lblPhraseDescription);
    UseLocalBox = Named(new QCheckBox(QStringLiteral("Override the Global Phrase with the phrase in this template"),
                                      ExportPhrasePage),
                        "UseLocalBox");
    Layout->addWidget(UseLocalBox);

    SimpleAdvancedPageControl = Named(new QTabWidget(ExportPhrasePage), "SimpleAdvancedPageControl");
    TabText = Named(new QWidget, "TabText");
    auto* TL = new QVBoxLayout(TabText);
    SimpleTextLabel = Named(new QLabel(QStringLiteral("Primary Text"), TabText), "SimpleTextLabel");
    SimpleTextBox = Named(new QPlainTextEdit(TabText), "SimpleTextBox");
    SimpleTextLabel->setBuddy(SimpleTextBox);
    SimpleText2Label = Named(new QLabel(QStringLiteral("Secondary Text"), TabText), "SimpleText2Label");
    SimpleText2Box = Named(new QPlainTextEdit(TabText), "SimpleText2Box");
    SimpleText2Label->setBuddy(SimpleText2Box);
    for (QPlainTextEdit* Memo : {SimpleTextBox, SimpleText2Box})
        Memo->setMaximumHeight(60);
    TL->addWidget(SimpleTextLabel);
    TL->addWidget(SimpleTextBox);
    TL->addWidget(SimpleText2Label);
    TL->addWidget(SimpleText2Box);
    Panel3 = Named(new QWidget(TabText), "Panel3");
    auto* P3 = new QVBoxLayout(Panel3);
    P3->setContentsMargins(0, 0, 0, 0);
    FmtExampleLabel = Named(new QLabel(QStringLiteral("Formatting Example: "), Panel3), "FmtExampleLabel");
    pcDataFormat = Named(new QTabWidget(Panel3), "pcDataFormat");
    P3->addWidget(FmtExampleLabel);
    P3->addWidget(pcDataFormat);
    TL->addWidget(Panel3);
    plAllStyle = Named(new QWidget(TabText), "plAllStyle");
    auto* SL = new QHBoxLayout(plAllStyle);
    SL->setContentsMargins(0, 0, 0, 0);
    lblCharStyle = Named(new QLabel(QStringLiteral("Character Style"), plAllStyle), "lblCharStyle");
    cbAllBold = Named(new QCheckBox(QStringLiteral("Bold"), plAllStyle), "cbAllBold");
    cbAllUnderline = Named(new QCheckBox(QStringLiteral("Underline"), plAllStyle), "cbAllUnderline");
    cbAllItalic = Named(new QCheckBox(QStringLiteral("Italic"), plAllStyle), "cbAllItalic");
    edAllSize = Named(new QLineEdit(plAllStyle), "edAllSize");
    edAllSize->setMaximumWidth(50);
    SL->addWidget(lblCharStyle);
    SL->addWidget(cbAllBold);
    SL->addWidget(cbAllUnderline);
    SL->addWidget(cbAllItalic);
    SL->addWidget(new QLabel(QStringLiteral("Size"), plAllStyle));
    SL->addWidget(edAllSize);
    SL->addStretch();
    TL->addWidget(plAllStyle);
    butSetAllStyle = Named(new QPushButton(QStringLiteral("Set Style"), TabText), "butSetAllStyle");
    TL->addWidget(butSetAllStyle, 0, Qt::AlignLeft);
    TL->addStretch();
    SimpleAdvancedPageControl->addTab(TabText, QStringLiteral("Simple"));
    TabAdvanced = BuildAdvancedPage();
    SimpleAdvancedPageControl->addTab(TabAdvanced, QStringLiteral("Advanced"));
    Layout->addWidget(SimpleAdvancedPageControl, 1);
    PreviewBtn = Named(new QPushButton(QStringLiteral("Preview"), ExportPhrasePage), "PreviewBtn");
    Layout->addWidget(PreviewBtn, 0, Qt::AlignRight);
    AddPage(ExportPhrasePage);

    EPBoxPopupMenu = Named(new QMenu(this), "EPBoxPopupMenu");
    QAction* Copy = EPBoxPopupMenu->addAction(QStringLiteral("Copy Phrase"));
    Copy->setObjectName(QStringLiteral("CopyPhraseMenuItem"));
    connect(Copy, &QAction::triggered, this, [this] { CopyPhraseMenuItemClick(); });

    // The selection also changes while FillPhraseList clears and refills the list. Without the
    // guard, EPBoxClick would run on a half-filled list; FillPhraseList calls it once itself when
    // done.
    connect(EPBox, &QListWidget::itemSelectionChanged, this, [this] {
        if (!FFilling)
            EPBoxClick(true);
    });
    connect(EPBox, &QWidget::customContextMenuRequested, this, [this](const QPoint& P) { EPBoxContextPopup(P); });
    connect(UseLocalBox, &QCheckBox::clicked, this, [this] { UseLocalBoxClick(); });
    // textChanged fires for program changes as well as typing. The guard keeps ShowSimpleTexts
    // from writing the text it has just loaded straight back into the phrase.
    connect(SimpleTextBox, &QPlainTextEdit::textChanged, this, [this] {
        if (!FFilling)
            SimpleTextBoxChange();
    });
    connect(SimpleText2Box, &QPlainTextEdit::textChanged, this, [this] {
        if (!FFilling)
            SimpleText2BoxChange();
    });
    connect(SimpleAdvancedPageControl, &QTabWidget::currentChanged, this, [this] {
        if (!FFilling)
            SimpleAdvancedPageControlChange();
    });
    connect(pcDataFormat, &QTabWidget::currentChanged, this, [this] {
        if (!FFilling)
            pcDataFormatChange();
    });
    // toggled also fires on setChecked, which is how the current style is shown, so these boxes
    // need the guard. Without it, showing a phrase would restyle it.
    for (QCheckBox* Box : {cbAllBold, cbAllUnderline, cbAllItalic})
        connect(Box, &QCheckBox::toggled, this, [this] {
            if (!FFilling)
                cbAllStyleClick();
        });
    // textEdited comes from typing alone and not from setText, so this connection needs no
    // FFilling test.
    connect(edAllSize, &QLineEdit::textEdited, this, [this] { cbAllStyleClick(); });
    connect(butSetAllStyle, &QPushButton::clicked, this, [this] { butSetAllStyleClick(); });
    connect(PreviewBtn, &QPushButton::clicked, this, [this] { PreviewBtnClick(); });
}

// Builds the token editor: the display, the buttons that change the token order, and the controls
// for the current token. FPhraseBox is created here but used by the Simple page too, so this page
// must exist before a phrase is shown.
QWidget* TExportPhrasesForm::BuildAdvancedPage()
{
    auto* Page = Named(new QWidget, "TabAdvanced");
    auto* L = new QVBoxLayout(Page);
    FPhraseBox = Named(new TExportPhraseDisplay(Page), "PhraseBox");
    FPhraseBox->setMinimumHeight(80);
    L->addWidget(FPhraseBox, 1);
    auto* Buttons = new QHBoxLayout;
    AddButton = Named(new QPushButton(QStringLiteral("Add"), Page), "AddButton");
    DeleteButton = Named(new QPushButton(QStringLiteral("Del"), Page), "DeleteButton");
    LButton = Named(new QPushButton(QStringLiteral("<<"), Page), "LButton");
    RButton = Named(new QPushButton(QStringLiteral(">>"), Page), "RButton");
    LRLabel = Named(new QLabel(QStringLiteral("Move Position"), Page), "LRLabel");
    btPastePhrase = Named(new QPushButton(QStringLiteral("Paste Phrase"), Page), "btPastePhrase");
    btPastePhrase->hide();
    Buttons->addWidget(AddButton);
    Buttons->addWidget(DeleteButton);
    Buttons->addWidget(LButton);
    Buttons->addWidget(LRLabel);
    Buttons->addWidget(RButton);
    Buttons->addWidget(btPastePhrase);
    Buttons->addStretch();
    L->addLayout(Buttons);

    auto* Grid = new QGridLayout;
    ObjBox = Named(new QComboBox(Page), "ObjBox");
    auto* TypeLabel = new QLabel(QStringLiteral("Type"), Page);
    TypeLabel->setBuddy(ObjBox);
    FieldBox = Named(new QComboBox(Page), "FieldBox");
    // Field names can be typed as well as picked.
    FieldBox->setEditable(true);
    // Typed names stay out of the drop-down list when Enter is pressed.
    FieldBox->setInsertPolicy(QComboBox::NoInsert);
    auto* FieldLabel = new QLabel(QStringLiteral("Field"), Page);
    FieldLabel->setBuddy(FieldBox);
    lblFieldDescription = Named(new QLabel(QStringLiteral(" "), Page), "lblFieldDescription");
    QFont Italic = lblFieldDescription->font();
    Italic.setItalic(true);
    lblFieldDescription->setFont(Italic);
    lblFieldDescription->setWordWrap(true);
    lbNested = Named(new QLabel(Page), "lbNested");
    lbNested->hide();
    PreTextLabel = Named(new QLabel(QStringLiteral("Conditional Prior Text"), Page), "PreTextLabel");
    PreTextBox = Named(new QLineEdit(Page), "PreTextBox");
    PreTextLabel->setBuddy(PreTextBox);
    PostTextLabel = Named(new QLabel(QStringLiteral("Conditional Post Text"), Page), "PostTextLabel");
    PostTextBox = Named(new QLineEdit(Page), "PostTextBox");
    PostTextLabel->setBuddy(PostTextBox);
    Grid->addWidget(TypeLabel, 0, 0);
    Grid->addWidget(ObjBox, 0, 1);
    Grid->addWidget(FieldLabel, 1, 0);
    Grid->addWidget(FieldBox, 1, 1);
    Grid->addWidget(lblFieldDescription, 2, 1);
    Grid->addWidget(lbNested, 3, 1);
    Grid->addWidget(PreTextLabel, 4, 0);
    Grid->addWidget(PreTextBox, 4, 1);
    Grid->addWidget(PostTextLabel, 5, 0);
    Grid->addWidget(PostTextBox, 5, 1);
    L->addLayout(Grid);

    panelStyle = Named(new QWidget(Page), "panelStyle");
    auto* SL = new QHBoxLayout(panelStyle);
    SL->setContentsMargins(0, 0, 0, 0);
    cbBold = Named(new QCheckBox(QStringLiteral("Bold"), panelStyle), "cbBold");
    cbUnderline = Named(new QCheckBox(QStringLiteral("Underline"), panelStyle), "cbUnderline");
    cbItalic = Named(new QCheckBox(QStringLiteral("Italic"), panelStyle), "cbItalic");
    edFontSize = Named(new QLineEdit(panelStyle), "edFontSize");
    edFontSize->setMaximumWidth(50);
    ApplyAllButton = Named(new QPushButton(QStringLiteral("Apply to All"), panelStyle), "ApplyAllButton");
    SL->addWidget(cbBold);
    SL->addWidget(cbUnderline);
    SL->addWidget(cbItalic);
    SL->addWidget(new QLabel(QStringLiteral("Size"), panelStyle));
    SL->addWidget(edFontSize);
    SL->addWidget(ApplyAllButton);
    SL->addStretch();
    L->addWidget(panelStyle);

    FormattingControl = Named(new QStackedWidget(Page), "FormattingControl");
    BuildFormatPages();
    L->addWidget(FormattingControl);

    auto* Bottom = new QHBoxLayout;
    ViewModeBox = Named(new QGroupBox(QStringLiteral("Show"), Page), "ViewModeBox");
    auto* VL = new QHBoxLayout(ViewModeBox);
    ViewModeGroup = new QButtonGroup(ViewModeBox);
    auto* Examples = Named(new QRadioButton(QStringLiteral("Examples"), ViewModeBox), "ViewExamples");
    auto* Fields = Named(new QRadioButton(QStringLiteral("Fields"), ViewModeBox), "ViewFields");
    // The ids 0 and 1 identify the view mode, so they must keep their meaning if the buttons are
    // rearranged.
    ViewModeGroup->addButton(Examples, 0);
    ViewModeGroup->addButton(Fields, 1);
    Examples->setChecked(true);
    VL->addWidget(Examples);
    VL->addWidget(Fields);
    btRestoreDefault = Named(new QPushButton(QStringLiteral("Restore Default"), Page), "btRestoreDefault");
    Bottom->addWidget(ViewModeBox);
    Bottom->addStretch();
    Bottom->addWidget(btRestoreDefault);
    L->addLayout(Bottom);

    // The display reports its token choice through this callback, which makes it the link between
    // the display's position and the controls. The lambdas hold this form, so the display must not
    // outlive it.
    FPhraseBox->SetOnSelectExportToken([this](TExportToken* T, int idx) { PhraseBoxSelectExportToken(T, idx); });
    FPhraseBox->SetOnGetTokenDisplayText([this](const QString& Obj, const QString& Field, const QString& Format,
                                                const QString& Pre, const QString& Post, QString& Text) {
        PhraseBoxGetTokenDisplayText(Obj, Field, Format, Pre, Post, Text);
    });
    connect(ObjBox, &QComboBox::currentIndexChanged, this, [this] {
        if (!FFilling)
            ObjBoxChange();
    });
    // currentTextChanged covers a typed name as well as a picked one, whereas an index signal
    // would miss text that is not in the list.
    connect(FieldBox, &QComboBox::currentTextChanged, this, [this] {
        if (!FFilling)
            FieldBoxChange();
    });
    connect(PreTextBox, &QLineEdit::textEdited, this, [this] { PreTextBoxChange(); });
    connect(PostTextBox, &QLineEdit::textEdited, this, [this] { PostTextBoxChange(); });
    for (QCheckBox* Box : {cbBold, cbUnderline, cbItalic})
        connect(Box, &QCheckBox::toggled, this, [this] {
            if (!FFilling)
                cbStyleClick();
        });
    connect(edFontSize, &QLineEdit::textEdited, this, [this] { cbStyleClick(); });
    connect(ApplyAllButton, &QPushButton::clicked, this, [this] { ApplyAllButtonClick(); });
    connect(btPastePhrase, &QPushButton::clicked, this, [this] { btPastePhraseClick(); });
    connect(AddButton, &QPushButton::clicked, this, [this] { AddButtonClick(); });
    connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
    connect(LButton, &QPushButton::clicked, this, [this] { LButtonClick(); });
    connect(RButton, &QPushButton::clicked, this, [this] { RButtonClick(); });
    connect(ViewModeGroup, &QButtonGroup::idClicked, this, [this] { ViewModeBoxClick(); });
    connect(btRestoreDefault, &QPushButton::clicked, this, [this] { btRestoreDefaultClick(); });
    return Page;
}

// Builds one page per format type plus a page for no format and one for text. The pages start in
// FormattingControl but do not stay there: SimpleAdvancedPageControlChange moves them to the
// Simple page's tabs and back.
void TExportPhrasesForm::BuildFormatPages()
{
    auto Page = [this](const char* Name) {
        auto* P = Named(new QWidget, Name);
        FormattingControl->addWidget(P);
        return P;
    };
    NoFormatPage = Page("NoFormatPage");
    (new QVBoxLayout(NoFormatPage))
        ->addWidget(new QLabel(QStringLiteral("No formatting options are available for the selected field"),
                               NoFormatPage));

    TimeFormatPage = Page("TimeFormatPage");
    // Not a real window title: it is stored here so that it can become the tab caption when the
    // page moves to pcDataFormat. A format page without one would get an empty tab.
    TimeFormatPage->setWindowTitle(QStringLiteral("Time"));
    {
        auto* F = new QFormLayout(TimeFormatPage);
        HourBox = MakeCombo(TimeFormatPage, "HourBox", {});
        MinBox = MakeCombo(TimeFormatPage, "MinBox", {});
        TimeSepBox = MakeCombo(TimeFormatPage, "TimeSepBox",
                               {QStringLiteral(":"), QStringLiteral("space"), QStringLiteral("."),
                                QStringLiteral("-"), QStringLiteral("none"), QStringLiteral("\u00B7")});
        TimeExampleValueBox = Named(new QSpinBox(TimeFormatPage), "TimeExampleValueBox");
        TimeExampleValueBox->setRange(-100000, 10000000);
        // 126 minutes is 2 hours 6 minutes, or 2.1 decimal hours, so both ways of showing a time
        // have something to display.
        TimeExampleValueBox->setValue(126);
        DecHoursBox = Named(new QCheckBox(QStringLiteral("Decimal Hours"), TimeFormatPage), "DecHoursBox");
        F->addRow(QStringLiteral("Hours"), HourBox);
        F->addRow(QStringLiteral("Mins"), MinBox);
        F->addRow(QStringLiteral("Separator"), TimeSepBox);
        F->addRow(QStringLiteral("Example Value (minutes)"), TimeExampleValueBox);
        F->addRow(DecHoursBox);
    }
    CurrencyFormatPage = Page("CurrencyFormatPage");
    CurrencyFormatPage->setWindowTitle(QStringLiteral("Currency"));
    {
        auto* F = new QFormLayout(CurrencyFormatPage);
        SymbolBox = MakeCombo(CurrencyFormatPage, "SymbolBox", {QStringLiteral("\u00A3"), QStringLiteral("none")});
        SymbolBox->setCurrentIndex(1);
        PoundBox = MakeCombo(CurrencyFormatPage, "PoundBox", {QStringLiteral("If not zero"), QStringLiteral("Always")});
        PoundBox->setCurrentIndex(1);
        PenceBox = MakeCombo(CurrencyFormatPage, "PenceBox",
                             {QStringLiteral("Don't show zero"), QStringLiteral("Show zero")});
        CurrencyPadBox = Named(new QSpinBox(CurrencyFormatPage), "CurrencyPadBox");
        CurrencyPadBox->setRange(0, 20);
        CurrencyPadBox->setValue(3);
        ThousandSeparatorBox =
            Named(new QCheckBox(QStringLiteral("Thousand Separator"), CurrencyFormatPage), "ThousandSeparatorBox");
        CurrencySepBox = MakeCombo(CurrencyFormatPage, "CurrencySepBox", SeparatorItems);
        ShowZeroBox = Named(new QCheckBox(QStringLiteral("Show if Zero"), CurrencyFormatPage), "ShowZeroBox");
        CurExampleValueBox = Named(new QLineEdit(QStringLiteral("1234.56"), CurrencyFormatPage), "CurExampleValueBox");
        F->addRow(QStringLiteral("Symbol"), SymbolBox);
        F->addRow(QStringLiteral("Pounds"), PoundBox);
        F->addRow(QStringLiteral("Pence"), PenceBox);
        F->addRow(QStringLiteral("Padding"), CurrencyPadBox);
        F->addRow(ThousandSeparatorBox);
        F->addRow(QStringLiteral("Separator"), CurrencySepBox);
        F->addRow(ShowZeroBox);
        F->addRow(QStringLiteral("Example Value"), CurExampleValueBox);
    }
    SequentialFormatPage = Page("SequentialFormatPage");
    SequentialFormatPage->setWindowTitle(QStringLiteral("Sequence"));
    {
        auto* F = new QFormLayout(SequentialFormatPage);
        StyleBox = MakeCombo(SequentialFormatPage, "StyleBox", SequenceStyles);
        SequentialPadBox = Named(new QSpinBox(SequentialFormatPage), "SequentialPadBox");
        SequentialPadBox->setRange(0, 20);
        lbMinDig = Named(new QLabel(QStringLiteral("Minimum digits"), SequentialFormatPage), "lbMinDig");
        cbShowSeqZero = Named(new QCheckBox(QStringLiteral("Show Zero"), SequentialFormatPage), "cbShowSeqZero");
        SeqExampleValueBox = Named(new QSpinBox(SequentialFormatPage), "SeqExampleValueBox");
        SeqExampleValueBox->setRange(-1000000, 1000000);
        SeqExampleValueBox->setValue(25);
        F->addRow(QStringLiteral("Style"), StyleBox);
        F->addRow(lbMinDig, SequentialPadBox);
        F->addRow(cbShowSeqZero);
        F->addRow(QStringLiteral("Example value (numeric)"), SeqExampleValueBox);
    }
    SimpleTextPage = Page("SimpleTextPage");
    SimpleTextPage->setWindowTitle(QStringLiteral("Text"));
    AdvSimpleTextBox = Named(new QPlainTextEdit(SimpleTextPage), "AdvSimpleTextBox");
    (new QVBoxLayout(SimpleTextPage))->addWidget(AdvSimpleTextBox);
    DateFormatPage = Page("DateFormatPage");
    DateFormatPage->setWindowTitle(QStringLiteral("Date"));
    {
        auto* F = new QFormLayout(DateFormatPage);
        DayBox = MakeCombo(DateFormatPage, "DayBox", {});
        MonthBox = MakeCombo(DateFormatPage, "MonthBox", {});
        YearBox = MakeCombo(DateFormatPage, "YearBox", {});
        DateSepBox = MakeCombo(DateFormatPage, "DateSepBox",
                               {QStringLiteral("/"), QStringLiteral("space"), QStringLiteral(":"), QStringLiteral(".")});
        // The starting date is replaced with the current one at each showing, because a form could
        // be kept open or reused past midnight.
        DateExampleValueBox = Named(new QDateEdit(QDate::currentDate(), DateFormatPage), "DateExampleValueBox");
        F->addRow(QStringLiteral("Day"), DayBox);
        F->addRow(QStringLiteral("Month"), MonthBox);
        F->addRow(QStringLiteral("Year"), YearBox);
        F->addRow(QStringLiteral("Separator"), DateSepBox);
        F->addRow(QStringLiteral("Example Date"), DateExampleValueBox);
    }
    DecimalFormatPage = Page("DecimalFormatPage");
    DecimalFormatPage->setWindowTitle(QStringLiteral("Decimal"));
    {
        auto* F = new QFormLayout(DecimalFormatPage);
        UnitBox = MakeCombo(DecimalFormatPage, "UnitBox", {QStringLiteral("If not zero"), QStringLiteral("Always")});
        FractionBox = MakeCombo(DecimalFormatPage, "FractionBox",
                                {QStringLiteral("Don't show zero"), QStringLiteral("Show zero")});
        DecThousandBox = Named(new QCheckBox(QStringLiteral("Thousand Separator"), DecimalFormatPage), "DecThousandBox");
        DecShowZeroBox = Named(new QCheckBox(QStringLiteral("Show if Zero"), DecimalFormatPage), "DecShowZeroBox");
        DecimalSepBox = MakeCombo(DecimalFormatPage, "DecimalSepBox", SeparatorItems);
        DecimalSepBox->setCurrentIndex(2);
        DecExampleValueBox = Named(new QLineEdit(QStringLiteral("12.34"), DecimalFormatPage), "DecExampleValueBox");
        F->addRow(QStringLiteral("Units"), UnitBox);
        F->addRow(QStringLiteral("Fraction"), FractionBox);
        F->addRow(DecThousandBox);
        F->addRow(DecShowZeroBox);
        F->addRow(QStringLiteral("Separator"), DecimalSepBox);
        F->addRow(QStringLiteral("Example Value"), DecExampleValueBox);
    }
    // The hour, minute and date choices are built from the example values, so those boxes must
    // already exist and hold a value. This also comes before the connections, so filling triggers
    // no format change.
    FillTimeItems(HourBox, QLatin1Char('h'));
    FillTimeItems(MinBox, QLatin1Char('m'));
    FillDateItems();

    // Every format choice; the example boxes refresh display texts only.
    for (QComboBox* Box : {HourBox, MinBox, TimeSepBox, SymbolBox, PoundBox, PenceBox, CurrencySepBox, StyleBox,
                           DayBox, MonthBox, YearBox, DateSepBox, UnitBox, FractionBox, DecimalSepBox})
        connect(Box, &QComboBox::activated, this, [this] { FormatChange(false); });
    for (QCheckBox* Box : {ThousandSeparatorBox, ShowZeroBox, cbShowSeqZero, DecThousandBox, DecShowZeroBox})
        connect(Box, &QCheckBox::clicked, this, [this] { FormatChange(false); });
    // A spin box has no signal for user changes alone, so setting the padding from a token must be
    // told apart by FFilling.
    for (QSpinBox* Box : {CurrencyPadBox, SequentialPadBox})
        connect(Box, &QSpinBox::valueChanged, this, [this] {
            if (!FFilling)
                FormatChange(false);
        });
    connect(DecHoursBox, &QCheckBox::clicked, this, [this] { DecHoursFormatChange(); });
    // The example boxes have no FFilling guard. Their handlers pass true to FormatChange, which
    // leaves the phrase's format as it is.
    connect(TimeExampleValueBox, &QSpinBox::valueChanged, this, [this] { TimeExampleValueBoxChange(); });
    connect(DateExampleValueBox, &QDateEdit::dateChanged, this, [this] { DateExampleValueBoxChange(); });
    for (QLineEdit* Box : {CurExampleValueBox, DecExampleValueBox})
        connect(Box, &QLineEdit::textChanged, this, [this] { FormatChange(true); });
    connect(SeqExampleValueBox, &QSpinBox::valueChanged, this, [this] { FormatChange(true); });
    connect(AdvSimpleTextBox, &QPlainTextEdit::textChanged, this, [this] {
        if (!FFilling)
            AdvSimpleTextBoxChange();
    });
}

// ---------------------------------------------------------------------------
// Showing

TExportOptions& TExportPhrasesForm::OptionsInUse() const
{
    // A template without options of its own falls back to the application's set, so edits made
    // then reach the application's phrases. The result is a reference to the live set and not a
    // copy.
    if (FTemplate && FTemplate->ExportOptions())
        return *FTemplate->ExportOptions();
    return ApplicationExportOptions();
}

// Resets the form for a new showing. The template has to be set before this, since the section
// list and the phrases both depend on it.
void TExportPhrasesForm::FormShow()
{
    SetCommonName(QStringLiteral("Export Phrases Window"));
    SetWindowType(wtExportPhrases);
    TkrOptionDialog::FormShow();
    {
        // The page is switched silently because no phrase is loaded yet; the page change handler
        // would otherwise walk the tokens of an earlier showing.
        const QSignalBlocker Block(SimpleAdvancedPageControl);
        SimpleAdvancedPageControl->setCurrentWidget(TabText);
    }
    ApplyExpertMode();
    FillSections();
    FLastEPIndex = -1;
    {
        // Clearing and filling would send index changes, and ObjBoxChange would take them as the
        // user changing the kind of the current token. Index -1 leaves no kind chosen until a
        // token is selected.
        const QSignalBlocker Block(ObjBox);
        ObjBox->clear();
        ObjBox->addItems(KindCaptions());
        ObjBox->setCurrentIndex(-1);
    }
    ViewModeBoxClick();
    FillTimeItems(HourBox, QLatin1Char('h'));
    FillTimeItems(MinBox, DecHoursBox->isChecked() ? QLatin1Char('f') : QLatin1Char('m'));
    {
        const QSignalBlocker Block(DateExampleValueBox);
        DateExampleValueBox->setDate(QDate::currentDate());
    }
    FillDateItems();
    FCopiedPhraseID = -1;
}

void TExportPhrasesForm::FormClose()
{
    // Comes before the base class closes the window, while the list still has its selection and
    // the display its tokens.
    CommitPhrase();
    TkrOptionDialog::FormClose();
}

void TExportPhrasesForm::FillSections()
{
    const QSignalBlocker Block(SectionBox());
    SectionBox()->clear();
    // This edition offers a fixed set of four sections, whatever the template's documents or the
    // flags are. The flags still apply later, when FillPhraseList asks for the phrases.
    if (Karvell->BudgetEdition()) {
        for (int No : {0, 1, 31, 33})
            AddSection(S(Sections[No].Text), No);
        return;
    }
    // Passed on by address so that "no template" (null) and "a template with no documents" (0)
    // stay distinct: the first lets sections through, the second holds nearly all of them back.
    TExportDocumentsSet Docs = 0;
    if (FTemplate)
        Docs = FTemplate->DocTypes();
    for (const TSection& Sec : Sections)
        if (SectionListed(Sec.No, FTemplate ? &Docs : nullptr, IP(), CLS(), COP()))
            AddSection(S(Sec.Text), Sec.No);
}

// Gives the number stored with the list entry and not its row. The two differ as soon as a section
// is left out: in the budget edition the third row is section 31.
int TExportPhrasesForm::SelectedSection() const
{
    const QList<QListWidgetItem*> Items = SectionBox()->selectedItems();
    return Items.isEmpty() ? -1 : Items.first()->data(Qt::UserRole).toInt();
}

void TExportPhrasesForm::ShowSection(int Data)
{
    // Must come first: the phrase list still shows the old section here, so SelectedPhrase finds
    // the phrase the display's tokens belong to. After the refill it would be another one.
    CommitPhrase();
    PageControl()->setCurrentIndex(Data >= 0 ? 1 : 0);
    FillPhraseList(Data);
}

// Replaces the list with the phrases of one section and shows the first. An unknown section, or
// one whose flags do not hold, leaves the list empty, and EPBoxClick then clears and disables the
// editing controls.
void TExportPhrasesForm::FillPhraseList(int Section)
{
    ++FFilling;
    EPBox->clear();
    // Forgets the row shown before, since it belonged to the old list and would now point at an
    // unrelated phrase.
    FLastEPIndex = -1;
    const TSection* Sec = SectionOf(Section);
    if (Sec && SectionFlagsHold(Section, IP(), CLS(), COP())) {
        TExportPhraseList List;
        Sec->Fill(OptionsInUse(), List);
        for (const TExportPhraseEntry& E : List) {
            auto* Item = new QListWidgetItem(E.Caption, EPBox);
            // The item keeps a bare pointer to the phrase in the options set and does not own it.
            // The set must outlive the list, and the cast back in SelectedPhrase must name the
            // same type that is stored here.
            Item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(E.Phrase)));
        }
        ExportPhraseLabel->setText(QString::fromUtf8(Sec->Heading).replace(QStringLiteral("&&"), QStringLiteral("&")));
    }
    if (EPBox->count() > 0)
        EPBox->setCurrentRow(0);
    --FFilling;
    // Called by hand because the selection signal was muted. The false says the display does not
    // belong to a row of this list, so nothing is written back.
    EPBoxClick(false);
}

bool TExportPhrasesForm::HasSelectedPhrase() const { return SelectedPhrase() != nullptr; }

TExportPhrase* TExportPhrasesForm::SelectedPhrase() const
{
    const QListWidgetItem* Item = EPBox->currentItem();
    // In Qt an item can be current, meaning it has the focus, without being selected, so both are
    // tested. Null then means no phrase.
    if (!Item || !Item->isSelected())
        return nullptr;
    return static_cast<TExportPhrase*>(Item->data(Qt::UserRole).value<void*>());
}

// Loads the selected phrase into all the controls. FromList is true when the user moved to another
// row, and false when the phrase has to be read again because the list or the phrase itself
// changed. In the second case the display's old tokens must not be saved over it.
void TExportPhrasesForm::EPBoxClick(bool FromList)
{
    TExportPhrase* Phrase = SelectedPhrase();
    lblPhraseDescription->setText(Phrase ? DoubleAmpersands(Phrase->Description()) : QString());
    // The list has already moved on, so CommitPhrase would put the old tokens into the newly
    // selected phrase. The previous phrase is therefore found by its remembered row, and saved
    // before the display is reloaded below.
    if (FromList && FLastEPIndex >= 0 && FLastEPIndex < EPBox->count() && FEdited) {
        auto* Last = static_cast<TExportPhrase*>(EPBox->item(FLastEPIndex)->data(Qt::UserRole).value<void*>());
        if (Last)
            Last->SetPhrase(FPhraseBox->Phrase());
    }
    FEdited = false;
    FLastEPIndex = Phrase ? EPBox->currentRow() : -1;
    UseLocalBox->setVisible(FTemplate != nullptr);
    UseLocalBox->setChecked(Phrase && Phrase->UseLocal());
    // Editing is allowed without a template, or when the template overrides the global phrase.
    // Otherwise the phrase is shown with its controls disabled. ShowSimpleTexts below relies on
    // this value being up to date.
    bNotTemplateEditDisable = !FTemplate || UseLocalBox->isChecked();
    btRestoreDefault->setEnabled(bNotTemplateEditDisable);
    EnableFormatControls(bNotTemplateEditDisable);
    // A phrase that has simple text but no tokens gets a single primary-text token, so there is
    // something to show, select and style. This is stored in the phrase itself as soon as it is
    // selected.
    if (Phrase && Phrase->InternalPhrase().isEmpty() && !Phrase->SimpleText().isEmpty())
        Phrase->SetPhrase(QStringLiteral("|$SIMPLETEXT$|"));
    ++FFilling;
    if (Phrase) {
        // Loading the tokens may select some of them on the way. Their formats are not read at
        // that point, because one is read properly when a token is chosen below.
        FDeferFormatRead = true;
        FPhraseBox->SetPhraseTokens(Phrase->InternalPhrase(), Phrase->FormatOnly());
        FDeferFormatRead = false;
        EnableStyleControls(!Phrase->NoStyleFormatting() && bNotTemplateEditDisable);
    } else {
        FPhraseBox->ClearPhrase();
        FPhraseBox->update();
        EnableStyleControls(false);
    }
    --FFilling;
    if (SimpleAdvancedPageControl->currentWidget() == TabAdvanced)
        // The page change below chooses the first token, reading its format
        // once: a second read would turn a pattern whose letters all moved
        // into the texts into the default pattern.
        FCurrentToken = nullptr;
    else if (Phrase && FPhraseBox->TokenCount() > 0)
        PhraseBoxSelectExportToken(FPhraseBox->Token(0), 0);
    else
        PhraseBoxSelectExportToken(nullptr, -1);
    // The texts come before the page refresh, and both come after the token choice, because the
    // refresh starts from FCurrentToken.
    ShowSimpleTexts();
    SimpleAdvancedPageControlChange();
}

// Loads the two text boxes and decides whether they can be edited. A format-only phrase has no
// text of its own, so both are emptied and disabled, as they are without a phrase.
void TExportPhrasesForm::ShowSimpleTexts()
{
    ++FFilling;
    TExportPhrase* Phrase = SelectedPhrase();
    const int Section = SelectedSection();
    const bool Props = Section == 33;
    SimpleTextLabel->setText(Props ? QStringLiteral("Phrase") : QStringLiteral("Primary Text"));
    SimpleText2Label->setText(Props ? QStringLiteral("Description") : QStringLiteral("Secondary Text"));
    const auto Silver = [](QLabel* L, bool Black) {
        L->setStyleSheet(Black ? QString() : QStringLiteral("color: silver"));
    };
    if (!Phrase || Phrase->FormatOnly()) {
        SimpleTextBox->clear();
        SimpleText2Box->clear();
        SimpleTextBox->setEnabled(false);
        SimpleText2Box->setEnabled(false);
        Silver(SimpleTextLabel, false);
        Silver(SimpleText2Label, false);
    } else {
        SimpleTextBox->setPlainText(Phrase->InternalSimpleText());
        SimpleTextBox->setEnabled(bNotTemplateEditDisable);
        Silver(SimpleTextLabel, true);
        // The second box is in use when the phrase has a secondary text, or in section 33, where
        // it carries the property's description.
        if (Phrase->UsesSimpleText2() || Props) {
            const auto* Prop = dynamic_cast<const TPropertyPhrase*>(Phrase);
            SimpleText2Box->setPlainText(Props && Prop ? Prop->InternalExplanation() : Phrase->InternalSimpleText2());
            SimpleText2Box->setEnabled(bNotTemplateEditDisable);
            Silver(SimpleText2Label, true);
        } else {
            SimpleText2Box->clear();
            SimpleText2Box->setEnabled(false);
            Silver(SimpleText2Label, false);
        }
    }
    --FFilling;
}

// Writes the text to the phrase at each change, without FEdited, which covers the tokens alone.
// The display is refreshed afterwards because its tokens may show this text.
void TExportPhrasesForm::SimpleTextBoxChange()
{
    TExportPhrase* Phrase = SelectedPhrase();
    if (!Phrase)
        return;
    // The box holds plain typed text, so unpaired RTF characters are escaped on the way into the
    // phrase. The box keeps what was typed, and the cursor does not jump.
    Phrase->SetSimpleText(kr::EscapeUnpairedRtf(SimpleTextBox->toPlainText()));
    if (CurrentKind() == 0 || CurrentKind() == 1) {
        // Keeps the Advanced page's text box in step. Without the guard its change would call
        // AdvSimpleTextBoxChange and start a second write of the same text.
        ++FFilling;
        AdvSimpleTextBox->setPlainText(SimpleTextBox->toPlainText());
        --FFilling;
    }
    FPhraseBox->UpdateAllDisplayText();
}

void TExportPhrasesForm::SimpleText2BoxChange()
{
    TExportPhrase* Phrase = SelectedPhrase();
    if (!Phrase)
        return;
    const QString Text = kr::EscapeUnpairedRtf(SimpleText2Box->toPlainText());
    // In section 33 the box shows the explanation, so that is where the text goes. Writing it to
    // the secondary text would lose the edit at the next reload.
    if (auto* Prop = dynamic_cast<TPropertyPhrase*>(Phrase); Prop && SelectedSection() == 33)
        Prop->SetExplanation(Text);
    else
        Phrase->SetSimpleText2(Text);
    if (CurrentKind() == 2) {
        ++FFilling;
        AdvSimpleTextBox->setPlainText(SimpleText2Box->toPlainText());
        --FFilling;
    }
    FPhraseBox->UpdateAllDisplayText();
}

// Stores the display's tokens in the selected phrase if they were edited. FEdited stays set
// afterwards, so later calls write again until EPBoxClick loads a phrase and clears it.
void TExportPhrasesForm::CommitPhrase()
{
    // Does not depend on FEdited, because changes to the simple texts reach the phrase without
    // setting it.
    if (FTemplate)
        FTemplate->SetHasChanged(true);
    if (TExportPhrase* Phrase = SelectedPhrase(); Phrase && FEdited)
        Phrase->SetPhrase(FPhraseBox->Phrase());
}

// Common ending for the token buttons. The flag has to be set before CommitPhrase, which skips the
// tokens otherwise.
void TExportPhrasesForm::EditCommit()
{
    FEdited = true;
    CommitPhrase();
    FPhraseBox->update();
}

// Covers the style controls of both pages. They are switched apart from the format controls
// because a phrase may refuse styling and still allow its formats to be changed.
void TExportPhrasesForm::EnableStyleControls(bool Enable)
{
    for (QWidget* W : std::initializer_list<QWidget*>{cbBold, cbUnderline, cbItalic, cbAllBold, cbAllUnderline,
                                                       cbAllItalic, butSetAllStyle, edFontSize, edAllSize,
                                                       ApplyAllButton})
        W->setEnabled(Enable);
}

// The example value boxes are left out on purpose of use: they change no phrase, so examples can
// still be tried on a phrase that cannot be edited.
void TExportPhrasesForm::EnableFormatControls(bool Enable)
{
    for (QWidget* W : std::initializer_list<QWidget*>{
             HourBox, MinBox, TimeSepBox, DecHoursBox, SymbolBox, PoundBox, PenceBox, CurrencyPadBox,
             ThousandSeparatorBox, CurrencySepBox, ShowZeroBox, StyleBox, SequentialPadBox, cbShowSeqZero,
             AdvSimpleTextBox, DayBox, MonthBox, YearBox, DateSepBox, UnitBox, FractionBox, DecThousandBox,
             DecShowZeroBox, DecimalSepBox})
        W->setEnabled(Enable);
}

void TExportPhrasesForm::FitPageControl()
{
    // The layouts size the pages; the page control keeps its place under
    // the phrase list.
    SimpleAdvancedPageControl->updateGeometry();
}

// Without the advanced editor, tokens can still be moved and changed, but the buttons to add and
// delete them are hidden.
void TExportPhrasesForm::ApplyExpertMode()
{
    FitPageControl();
    AddButton->setVisible(bAdvancedEdit);
    DeleteButton->setVisible(bAdvancedEdit);
    ShowTokenKind();
}

// Gives the page for a format type, or null where there is nothing to set. There is one page per
// type, so two tokens of the same type share it.
QWidget* TExportPhrasesForm::FormatPage(TFieldFormatType Type) const
{
    switch (Type) {
    case fftDate: return DateFormatPage;
    case fftTime: return TimeFormatPage;
    case fftCurrency: return CurrencyFormatPage;
    case fftSequential: return SequentialFormatPage;
    case fftDecimal: return DecimalFormatPage;
    default: return nullptr;
    }
}

// Arranges the format controls for the page now showing. It runs on a tab change and also after
// each phrase load or single-style change, so it has to work when the pages are already where they
// belong.
void TExportPhrasesForm::SimpleAdvancedPageControlChange()
{
    // Remembered first, because the walk over the tokens below moves FCurrentToken along.
    TExportToken* T = FCurrentToken;
    ++FFilling;
    // The format pages go back into the Advanced page's format area.
    while (pcDataFormat->count() > 0) {
        // Index 0 is taken each time because the rest move up after a removal. removeTab does not
        // delete the page, and addWidget gives it its new parent.
        QWidget* Page = pcDataFormat->widget(0);
        pcDataFormat->removeTab(0);
        FormattingControl->addWidget(Page);
    }
    --FFilling;
    FitPageControl();
    if (SimpleAdvancedPageControl->currentWidget() == TabAdvanced) {
        // With none chosen yet the first token is the one to edit.
        if (!T && FPhraseBox->TokenCount() > 0)
            T = FPhraseBox->Token(0);
        // Choosing the token reads its format.
        FPhraseBox->SetToken(T);
        return;
    }
    bool LastFormatOnly = false;
    QHash<QWidget*, TExportToken*> TabTokens;
    int Active = -1;
    ++FFilling;
    // The tabs are made first; each page reads its token once, when its tab
    // becomes the current one.
    FDeferFormatRead = true;
    // Visits the tokens through the display's selection. FCurrentToken must follow each step and
    // become null after the last, since that is what ends the loop.
    FPhraseBox->SetFirstToken();
    while (FCurrentToken) {
        TExportToken* Tok = FCurrentToken;
        LastFormatOnly = Tok->IsFormatOnly();
        QWidget* Page = FormatPage(Tok->FormatType());
        // Only the first token of each format type gets a tab. For text, amount, date, amount at
        // positions 0 to 3, the tabs are Currency for token 1 and Date for token 2; the second
        // amount is edited on the Advanced page.
        if (Page && !TabTokens.contains(Page)) {
            FormattingControl->removeWidget(Page);
            const int Index = pcDataFormat->addTab(Page, Page->windowTitle());
            TabTokens.insert(Page, Tok);
            // Ties the tab to its token, so pcDataFormatChange can select that token when the tab
            // is opened.
            Page->setProperty("krTokenIndex", FPhraseBox->CurrentToken());
            if (Tok == T)
                Active = Index;
        }
        FPhraseBox->SetNextToken();
    }
    FDeferFormatRead = false;
    --FFilling;
    // Without format tabs the token chosen before stays chosen.
    if (pcDataFormat->count() == 0 && T)
        FPhraseBox->SetToken(T);
    FmtExampleLabel->setVisible(pcDataFormat->count() > 0);
    pcDataFormat->setVisible(pcDataFormat->count() > 0);
    if (pcDataFormat->count() > 0) {
        // The first tab added becomes current by itself, so choosing index 0 again would send no
        // signal. The signal is muted and the handler called directly, which makes it run exactly
        // once in both cases.
        ++FFilling;
        pcDataFormat->setCurrentIndex(Active >= 0 ? Active : 0);
        --FFilling;
        pcDataFormatChange();
    }
    // Holds the state of the last token visited. A format-only phrase has no text to style, so the
    // style controls are hidden and the style is not read.
    if (LastFormatOnly) {
        plAllStyle->hide();
        butSetAllStyle->hide();
        return;
    }
    bool B, U, I;
    int Size;
    // True when the tokens share one style. The style boxes are then shown; with mixed styles the
    // "Set Style" button takes their place, so a single click cannot flatten the styles without a
    // question.
    const bool Same = FPhraseBox->GetPhraseStyle(B, U, I, Size);
    plAllStyle->setVisible(Same);
    ++FFilling;
    cbAllBold->setChecked(B);
    cbAllUnderline->setChecked(U);
    cbAllItalic->setChecked(I);
    edAllSize->setText(Size ? QString::number(Size) : QString());
    --FFilling;
    QFont F = lblCharStyle->font();
    F.setBold(B);
    F.setUnderline(U);
    F.setItalic(I);
    lblCharStyle->setFont(F);
    butSetAllStyle->setVisible(!Same);
}

// Selects the token behind the open tab, so the shared page shows and edits that token's format.
// With no tab open there is nothing to do.
void TExportPhrasesForm::pcDataFormatChange()
{
    QWidget* Page = pcDataFormat->currentWidget();
    if (!Page)
        return;
    FPhraseBox->SetTokenIndex(Page->property("krTokenIndex").toInt());
    ShowFormattingExample();
}

void TExportPhrasesForm::UseLocalBoxClick()
{
    if (TExportPhrase* Phrase = SelectedPhrase())
        Phrase->SetUseLocal(UseLocalBox->isChecked());
    // The override decides whether the phrase may be edited, so the whole phrase is loaded again
    // and the controls are enabled or disabled to match.
    EPBoxClick(false);
}

// Applies all four style values to the whole phrase, whichever one was changed, and repeats them
// on the label as a sample. A size that is blank or out of range is passed as 0.
void TExportPhrasesForm::cbAllStyleClick()
{
    FPhraseBox->SetPhraseStyle(cbAllBold->isChecked(), cbAllUnderline->isChecked(), cbAllItalic->isChecked(),
                               TypedFontSize(edAllSize->text()));
    QFont F = lblCharStyle->font();
    F.setBold(cbAllBold->isChecked());
    F.setUnderline(cbAllUnderline->isChecked());
    F.setItalic(cbAllItalic->isChecked());
    lblCharStyle->setFont(F);
    FEdited = true;
    CommitPhrase();
}

// Replaces mixed styles with one, after asking. No is the default answer, because the separate
// styles are lost once this is done.
void TExportPhrasesForm::butSetAllStyleClick()
{
    const TPromptAnswer Answer = Prompt().Ask(
        QStringLiteral("This Phrase currently contains different character styles.\n"
                       "Do you want to set it to use a single style?"),
        TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No);
    if (Answer != TPromptAnswer::Yes)
        return;
    FPhraseBox->SetPhraseStyle(cbAllBold->isChecked(), cbAllUnderline->isChecked(), cbAllItalic->isChecked(),
                               TypedFontSize(edAllSize->text()));
    // The phrase now has one style, so this refresh swaps the button for the style boxes.
    SimpleAdvancedPageControlChange();
    FEdited = true;
    CommitPhrase();
}

// Builds a fresh options object of the section's kind and fills it with default values, leaving
// the set being edited untouched. Null means there is no such section, or that it is 33, whose
// defaults come from TPropertyPhrases.
std::unique_ptr<TkrExportOptions> TExportPhrasesForm::MakeSectionOptions(int Section) const
{
    const TSection* Sec = SectionOf(Section);
    if (!Sec)
        return nullptr;
    std::unique_ptr<TkrExportOptions> O;
    switch (Sec->Kind) {
    case skCostsBudget: O = std::make_unique<TCostsBudgetExportOptions>(); break;
    case skJBill: O = std::make_unique<TJBillExportOptions>(); break;
    case skBill: O = std::make_unique<TBillExportOptions>(); break;
    case skCLAIM1: O = std::make_unique<TCLAIM1ExportOptions>(); break;
    case skCasePlan: O = std::make_unique<TCasePlanExportOptions>(); break;
    case skBreakdown: O = std::make_unique<TBreakdownExportOptions>(); break;
    case skReport: O = std::make_unique<TReportExportOptions>(); break;
    case skProperty: return nullptr;
    }
    O->DefaultValues();
    return O;
}

// Copies the default tokens and texts into the selected phrase. The default is found by phrase ID
// and not by position; if none has that ID, the phrase stays as it is.
void TExportPhrasesForm::btRestoreDefaultClick()
{
    TExportPhrase* Phrase = SelectedPhrase();
    if (!Phrase)
        return;
    const int Section = SelectedSection();
    if (Section == 33) {
        // Temporary, as is the set in the other branch: D points into it, so the values must be
        // copied before the block ends.
        TPropertyPhrases Defaults;
        Defaults.DefaultValues();
        const TPropertyPhrase* D = Defaults.PhraseByID(Phrase->ID());
        if (!D)
            return;
        Phrase->SetPhrase(D->InternalPhrase());
        Phrase->SetSimpleText(D->InternalSimpleText());
        Phrase->SetSimpleText2(D->InternalSimpleText2());
        if (auto* P = dynamic_cast<TPropertyPhrase*>(Phrase))
            P->SetExplanation(D->InternalExplanation());
    } else {
        const std::unique_ptr<TkrExportOptions> Defaults = MakeSectionOptions(Section);
        const TExportPhrase* D = Defaults ? Defaults->PhraseByID(Phrase->ID()) : nullptr;
        if (!D)
            return;
        Phrase->SetPhrase(D->InternalPhrase());
        Phrase->SetSimpleText(D->InternalSimpleText());
        Phrase->SetSimpleText2(D->InternalSimpleText2());
    }
    // Shows the restored phrase. False matters here, because with true the edited tokens still in
    // the display could be saved over the default.
    EPBoxClick(false);
}

void TExportPhrasesForm::EPBoxContextPopup(const QPoint& Pos)
{
    QListWidgetItem* Item = EPBox->itemAt(Pos);
    if (!Item)
        return;
    // The right-clicked row becomes the selected one, so that the copy acts on it. The selection
    // change also runs EPBoxClick, which saves edits to the row left behind.
    EPBox->setCurrentItem(Item);
    EPBoxPopupMenu->popup(EPBox->viewport()->mapToGlobal(Pos));
}

// Remembers the phrase by ID and title and not its content; -1 means nothing is copied. FormShow
// resets the ID, so a copy does not carry over to the next showing.
void TExportPhrasesForm::CopyPhraseMenuItemClick()
{
    const TExportPhrase* Phrase = SelectedPhrase();
    FCopiedPhraseID = Phrase ? Phrase->ID() : -1;
    FCopiedPhraseTitle = Phrase ? Phrase->Description() : QString();
}

void TExportPhrasesForm::AddButtonClick()
{
    FPhraseBox->AddToken();
    EditCommit();
}

void TExportPhrasesForm::DeleteButtonClick()
{
    FPhraseBox->DeleteToken();
    // With the last token gone there is none to select, so the token controls are cleared
    // explicitly.
    if (FPhraseBox->TokenCount() == 0)
        PhraseBoxSelectExportToken(nullptr, -1);
    EditCommit();
}

// Moves the current token one place towards the start; RButtonClick does the same with +1 towards
// the end. The new order counts as an edit and is stored at once.
void TExportPhrasesForm::LButtonClick()
{
    FPhraseBox->AdvanceCurrentToken(-1);
    EditCommit();
}

void TExportPhrasesForm::RButtonClick()
{
    FPhraseBox->AdvanceCurrentToken(1);
    EditCommit();
}

void TExportPhrasesForm::DecHoursFormatChange()
{
    // Decimal hours need other choices in the minutes box, so it is refilled before the format is
    // put together from the boxes.
    TimeExampleValueBoxChange();
    FormatChange(false);
}

void TExportPhrasesForm::TimeExampleValueBoxChange()
{
    FillTimeItems(HourBox, QLatin1Char('h'));
    // The letter picks the kind of choices: f with decimal hours, m with minutes. FormShow makes
    // the same choice, so the two must agree.
    FillTimeItems(MinBox, DecHoursBox->isChecked() ? QLatin1Char('f') : QLatin1Char('m'));
    FormatChange(true);
}

// The day, month and year choices show the example date, so they are rebuilt before the display
// texts are refreshed.
void TExportPhrasesForm::DateExampleValueBoxChange()
{
    FillDateItems();
    FormatChange(true);
}

void TExportPhrasesForm::ViewModeBoxClick() { FPhraseBox->UpdateAllDisplayText(); }

// Saves what the preview will read, works out which template to use, and passes the request to the
// hub. Without an installed hub nothing is shown, though the edits have been stored.
void TExportPhrasesForm::PreviewBtnClick()
{
    CommitPhrase();
    QString TemplateName;
    // A failed save is reported but does not stop the preview, which then works from the settings
    // as they were last saved.
    if (FTemplate) {
        // The preview reads the template's settings file.
        if (!FTemplate->SaveUserSettings())
            Prompt().ShowMessage(QStringLiteral("The settings of the template \"%1\" could not be saved.")
                                     .arg(FTemplate->Name()),
                                 TPromptKind::Error);
        TemplateName = FTemplate->Name();
    } else {
        // Without a template the first one chosen for the current bill is used. With no bill, or
        // none chosen, the name stays empty.
        QStringList Chosen;
        if (const TBill* Bill = Current->Bill())
            if (const auto* Choices =
                    dynamic_cast<const krBillExportOptions::TBillExportOptions*>(Bill->ExportOptions()))
                Choices->BillTemplates(Chosen);
        if (!Chosen.isEmpty())
            TemplateName = Chosen.first();
    }
    const int Section = SelectedSection();
    const TPreviewTarget Target = PreviewTargetOf(Section);
    // This section has its own fixed template, which replaces the name found above, including that
    // of the template being edited.
    if (Section == 31)
        TemplateName = QStringLiteral("N260 - Statement of Costs for Summary Assessment");
    if (TCommandHub* Hub = InstalledHub())
        Hub->PreviewSection(Target.Doc, TemplateName, Target.DT);
}

namespace kr {

// Registers two ways to open the window. The plain opener goes through ShowExportPhrases with no
// template, while the list opener creates the form itself.
void RegisterExportPhrasesWindow(TCommandHub& Hub)
{
    Hub.RegisterListOpener(wtExportPhrases, [](const QList<TkrObj*>& Objects, TkrDataType) {
        TExportPhrasesForm Form(QApplication::activeWindow());
        // Set before exec, because FormShow builds the section list from it. An empty list, or a
        // first object of another type, gives null, and the form then edits the application's
        // phrases.
        Form.SetTemplate(Objects.isEmpty() ? nullptr : dynamic_cast<TExportingTemplate*>(Objects.first()));
        Form.exec();
        return true;
    });
    // Holds the hub by reference, so the hub must live as long as this opener can be called.
    Hub.RegisterOpener(wtExportPhrases, [&Hub] { Hub.ShowExportPhrases(nullptr); });
}

} // namespace kr
