/*
 * Edits the settings of the current bill's TJBill on a stack of pages chosen from a list of
 * sections. AddCheck and AddRadio tie each control to a getter and a setter: LoadSection fills the
 * visible page through the getters, and a click stores through the setter at once, with no OK
 * step. FFilling is above zero while controls are being filled, which keeps their handlers from
 * storing, and FUpdating silences the section list while it is rebuilt. The bill is looked up
 * through JBill() at each use, so the window keeps no pointer to one that may have gone.
 */
#include "export/wizard/jbillsettingsform.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/datatypes.h"
#include "core/framework/windowtypes.h"
#include "core/model/casedetails.h"
#include "export/billmodel/jbill.h"
#include "export/billmodel/jbillsort.h"
#include "export/model/exportingtemplate.h"
#include "export/options/billexportchoices.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "grid/wrappers/krcheckbox.h"
#include "hub/commandhub.h"
#include "hub/picklists.h"
#include "windows/base/certificategroupsevent.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>

namespace {

// The order must follow the page constants, since row + 1 is taken as the page: "Disbursements" is
// row 2 and page 3, the blank page being 0.
const char16_t* const SectionTexts[] = {u"General", u"Legal Team", u"Disbursements",
                                        u"Header & Footer", u"Success Fees", u"Sorting"};

// Application-wide options. Some setters below write here as well as to the bill; the others
// change the bill alone.
TJBillExportOptions& JBillDefaults() { return *ApplicationExportOptions().JBillEP(); }

// The position of each text is cast to THeaderFooterType, so the order is part of the stored
// meaning: "Include in footer" is stored as value 2.
QStringList JBillHeaderFooterChoices()
{
    return {QStringLiteral("None"), QStringLiteral("Include in header"), QStringLiteral("Include in footer")};
}

// Works only on a page from MakePage, which has the vertical layout expected here. Controls appear
// in the order of the calls.
void JBillPlace(QWidget* Page, QWidget* Control) { qobject_cast<QVBoxLayout*>(Page->layout())->addWidget(Control); }

} // namespace

// --- Construction -------------------------------------------------------------------

TJBillSettingsForm::TJBillSettingsForm(QWidget* Parent) : TkrModeless(Parent)
{
    setObjectName(QStringLiteral("JBillSettingsForm"));
    SetWindowType(wtJBillSettings);
    setMinimumSize(854, 574);
    resize(854, 574);
    auto* Layout = new QHBoxLayout(ClientArea());
    FSectionsBox = new QListWidget;
    FSectionsBox->setObjectName(QStringLiteral("SectionsBox"));
    FSectionsBox->setFixedWidth(200);
    Layout->addWidget(FSectionsBox);
    FPageControl = new QStackedWidget;
    FPageControl->setObjectName(QStringLiteral("PageControl"));
    Layout->addWidget(FPageControl, 1);
    connect(FSectionsBox, &QListWidget::currentRowChanged, this, [this] { SectionsBoxClick(); });

    // The blank page comes first and the builders follow in the order of the page constants,
    // because the stack numbers its pages by the order they are added.
    auto* Blank = MakePage(pgBlank, QString());
    JBillPlace(Blank, new QLabel(QStringLiteral("Please select an item from the list on the left.")));
    BuildGeneral();
    BuildLegalTeam();
    BuildDisbursements();
    BuildHeaderFooter();
    BuildSuccessFees();
    BuildSorting();
    // The stretch keeps the controls at the top of the page. It has to come after all the
    // builders, as a control added later would land below it.
    for (QWidget* Page : FPages)
        qobject_cast<QVBoxLayout*>(Page->layout())->addStretch(1);
}

TJBillSettingsForm::~TJBillSettingsForm() = default;

// Null when there is no bill, no case details, or a J-Bill object that is not a TJBill, so callers
// test the result before using it.
TJBill* TJBillSettingsForm::JBill()
{
    const TBill* B = Current->Bill();
    if (!B || !B->CaseDetails())
        return nullptr;
    return dynamic_cast<TJBill*>(B->CaseDetails()->JBill());
}

// Page is both the index into FPages and, by the order of the calls, the index in the stack.
// LoadSection relies on the two being equal when it uses the stack's current index to pick from
// FControls.
QWidget* TJBillSettingsForm::MakePage(int Page, const QString& Title)
{
    static const char* const Names[PageCount] = {"BlankPage",      "GeneralPage",      "LegalTeamPage", "DisbsPage",
                                                 "HeaderFooterPage", "SuccessFeesPage", "SortPage"};
    auto* Sheet = new QWidget;
    Sheet->setObjectName(QString::fromLatin1(Names[Page]));
    auto* V = new QVBoxLayout(Sheet);
    if (!Title.isEmpty()) {
        auto* Heading = new QLabel(Title);
        QFont F = Heading->font();
        F.setBold(true);
        F.setPixelSize(19);
        Heading->setFont(F);
        Heading->setTextFormat(Qt::PlainText);
        V->addWidget(Heading);
    }
    // The stack takes ownership of the sheet, and the sheet of the controls placed on it, so the
    // raw pointers kept in FPages and FControls must not be deleted.
    FPageControl->addWidget(Sheet);
    FPages[Page] = Sheet;
    return Sheet;
}

// Makes a check box bound to one bill setting. Set may do more than store one value, as the
// success fee box shows. After is for controls that depend on this one and may be left out.
TkrCheckBox* TJBillSettingsForm::AddCheck(int Page, const char* Name, const QString& Caption,
                                          std::function<bool(const TJBill&)> Get,
                                          std::function<void(TJBill&, bool)> Set, std::function<void()> After)
{
    auto* Box = new TkrCheckBox(Caption);
    Box->setObjectName(QString::fromLatin1(Name));
    JBillPlace(FPages[Page], Box);
    Box->OnClick = [this, Box, Get, Set, After] {
        // Stores only a real change by the user: not during a fill, not without a bill, and not
        // when the bill already has the value. This also keeps Set from writing application
        // defaults for nothing.
        if (TJBill* B = JBill(); B && !FFilling && Box->isChecked() != Get(*B))
            Set(*B, Box->isChecked());
        // Runs even when nothing was stored, so dependent controls follow what the box shows.
        if (After)
            After();
    };
    // LoadSection calls this to copy the bill's value into the box, and enables or disables the
    // box along with it.
    FControls[Page].append({Box, [Box, Get](const TJBill& B) { Box->setChecked(Get(B)); }});
    return Box;
}

// As AddCheck, but the setting is the index of the chosen item. Get and Set cast between that
// index and an enum, so Items must be in the enum's order.
TkrRadioGroup* TJBillSettingsForm::AddRadio(int Page, const char* Name, const QString& Caption,
                                            const QStringList& Items, std::function<int(const TJBill&)> Get,
                                            std::function<void(TJBill&, int)> Set, std::function<void()> After)
{
    auto* Group = new TkrRadioGroup(Caption);
    Group->setObjectName(QString::fromLatin1(Name));
    Group->SetItems(Items);
    JBillPlace(FPages[Page], Group);
    // Set after SetItems, so putting the items in cannot reach the handler.
    Group->OnClick = [this, Group, Get, Set, After] {
        const int Value = Group->ItemIndex();
        // An index below zero means no item is chosen and must not be cast to an enum value.
        if (TJBill* B = JBill(); B && !FFilling && Value >= 0 && Value != Get(*B))
            Set(*B, Value);
        if (After)
            After();
    };
    FControls[Page].append({Group, [Group, Get](const TJBill& B) { Group->SetItemIndex(Get(B)); }});
    return Group;
}

void TJBillSettingsForm::BuildGeneral()
{
    QWidget* Page = MakePage(pgGeneral, QStringLiteral("General"));
    auto* Preview = new QPushButton(QStringLiteral("Preview"));
    Preview->setObjectName(QStringLiteral("PreviewBtn"));
    qobject_cast<QVBoxLayout*>(Page->layout())->addWidget(Preview, 0, Qt::AlignLeft);
    connect(Preview, &QPushButton::clicked, this, [this] { PreviewBtnClick(); });
    StyleBox = AddRadio(pgGeneral, "StyleBox", QStringLiteral("Shading (alt template only)"),
                        {QStringLiteral("Colour"), QStringLiteral("Grey"), QStringLiteral("None")},
                        [](const TJBill& B) { return int(B.ColourType()); },
                        [](TJBill& B, int V) { B.SetColourType(TCostsBudgetColourType(V)); });

    // Not made with AddRadio, because the setting is a bool with its values turned round: item 0,
    // the groups, is true and item 1, Custom, is false. LoadSection fills it by hand and
    // rgCertificateUseClick stores it.
    rgCertificateUse = new TkrRadioGroup(QStringLiteral("Certificates"));
    rgCertificateUse->setObjectName(QStringLiteral("rgCertificateUse"));
    rgCertificateUse->SetItems({QStringLiteral("Use Certificate Groups"), QStringLiteral("Custom")});
    rgCertificateUse->OnClick = [this] { rgCertificateUseClick(); };
    JBillPlace(Page, rgCertificateUse);
    auto* Row = new QWidget;
    auto* H = new QHBoxLayout(Row);
    H->setContentsMargins(0, 0, 0, 0);
    auto* GroupLabel = new QLabel(QStringLiteral("Certificate Group"));
    CertificateGroupBox = new QComboBox;
    CertificateGroupBox->setObjectName(QStringLiteral("CertificateGroupBox"));
    CertificateGroupBox->setMaxVisibleItems(12);
    CertificateGroupBox->setMinimumWidth(220);
    GroupLabel->setBuddy(CertificateGroupBox);
    EditCertsBtn = new QPushButton(QStringLiteral("Edit Certificates"));
    EditCertsBtn->setObjectName(QStringLiteral("EditCertsBtn"));
    H->addWidget(GroupLabel);
    H->addWidget(CertificateGroupBox);
    H->addWidget(EditCertsBtn);
    H->addStretch(1);
    JBillPlace(Page, Row);
    // Only the user's choice stores: refilling the list is no edit.
    connect(CertificateGroupBox, &QComboBox::activated, this, [this] { CertificateGroupBoxChange(); });
    connect(EditCertsBtn, &QPushButton::clicked, this, [this] { EditCertsBtnClick(); });

    AddCheck(pgGeneral, "DontExportEntryNoAndAllocationPercentageBox",
             QStringLiteral("Don't Export Entry No and Allocation % (where the information exists)"),
             [](const TJBill& B) { return B.DontExportEntryNoAndAllocationPercentage(); },
             [](TJBill& B, bool V) { B.SetDontExportEntryNoAndAllocationPercentage(V); });
    auto* NumberRow = new QWidget;
    auto* NH = new QHBoxLayout(NumberRow);
    NH->setContentsMargins(0, 0, 0, 0);
    auto* NumberLabel = new QLabel(QStringLiteral("Start Numbering At"));
    StartNumberingAtBox = new QLineEdit;
    StartNumberingAtBox->setObjectName(QStringLiteral("StartNumberingAtBox"));
    StartNumberingAtBox->setMaximumWidth(100);
    NumberLabel->setBuddy(StartNumberingAtBox);
    NH->addWidget(NumberLabel);
    NH->addWidget(StartNumberingAtBox);
    NH->addStretch(1);
    JBillPlace(Page, NumberRow);
    // editingFinished comes with Enter or when the box loses the focus, not at each keystroke and
    // not from setText, so filling the box does not store.
    connect(StartNumberingAtBox, &QLineEdit::editingFinished, this, [this] { StartNumberingAtBoxExit(); });
    // Registered by hand, as there is no helper for a line edit; LoadSection then fills and
    // enables it with the page's other controls.
    FControls[pgGeneral].append(
        {StartNumberingAtBox, [this](const TJBill& B) { StartNumberingAtBox->setText(B.StartNumberingAtStr()); }});
    AddCheck(pgGeneral, "GroupStandardItemsBox", QStringLiteral("Group Standard Items"),
             [](const TJBill& B) { return B.GroupStandardItems(); },
             [](TJBill& B, bool V) { B.SetGroupStandardItems(V); });
    AddCheck(pgGeneral, "TreatEmailsAsLettersBox", QStringLiteral("Treat Emails As Letters"),
             [](const TJBill& B) { return B.TreatEmailsAsLetters(); },
             [](TJBill& B, bool V) { B.SetTreatEmailsAsLetters(V); });
    AddCheck(pgGeneral, "IncludeChronologyBox", QStringLiteral("Include Chronology"),
             [](const TJBill& B) { return B.IncludeChronology(); },
             [](TJBill& B, bool V) { B.SetIncludeChronology(V); });
    AddCheck(pgGeneral, "DontExportEstimatedMarkerBox", QStringLiteral("Don't export estimated markers."),
             [](const TJBill& B) { return B.DontExportEstimatedMarker(); },
             [](TJBill& B, bool V) { B.SetDontExportEstimatedMarker(V); });
    AddCheck(pgGeneral, "UseSimplifiedBudgetBox", QStringLiteral("Use Simplified Budget"),
             [](const TJBill& B) { return B.UseSimplifiedBudget(); },
             [](TJBill& B, bool V) { B.SetUseSimplifiedBudget(V); });
}

void TJBillSettingsForm::BuildLegalTeam()
{
    MakePage(pgLegalTeam, QStringLiteral("Legal Team"));
    // Kept in a member because UpdateLegalTeamControls reads its state. That method also uses
    // controls made further down, which is fine as it runs on a click or a load, not while the
    // page is being built.
    ExportFeeEarnerInfoBox = AddCheck(
        pgLegalTeam, "ExportFeeEarnerInfoBox",
        QStringLiteral("Export Fee Earner/Counsel Info for Legal Team Members"),
        [](const TJBill& B) { return B.ExportFeeEarnerInfo(); }, [](TJBill& B, bool V) { B.SetExportFeeEarnerInfo(V); },
        [this] { UpdateLegalTeamControls(); });
    GradeUseCategoryBox = AddRadio(
        pgLegalTeam, "GradeUseCategoryBox", QStringLiteral("For Grade Use"),
        {QStringLiteral("Description 2"), QStringLiteral("Description 3")},
        [](const TJBill& B) { return int(B.GradeUseCategory()); },
        [](TJBill& B, int V) { B.SetGradeUseCategory(TGradeCategoryType(V)); }, [this] { UpdateLegalTeamControls(); });
    PeriodUseCategory3Box = AddCheck(pgLegalTeam, "PeriodUseCategory3Box",
                                     QStringLiteral("Use Description 3 For Effective Period"),
                                     [](const TJBill& B) { return B.PeriodUseCategory3(); },
                                     [](TJBill& B, bool V) { B.SetPeriodUseCategory3(V); });
    PeriodNote = new QLabel(QStringLiteral("(leave unticked to use Part start and end dates)"));
    PeriodNote->setObjectName(QStringLiteral("PeriodNote"));
    JBillPlace(FPages[pgLegalTeam], PeriodNote);
    // "Fee Earner Order" has to stay first: UpdateLegalTeamControls switches it on and off as
    // button 0.
    LTMSortBox = AddRadio(pgLegalTeam, "LTMSortBox", QStringLiteral("Sort Legal Team by"),
                          {QStringLiteral("Fee Earner Order"), QStringLiteral("Category Order"), QStringLiteral("Grade")},
                          [](const TJBill& B) { return int(B.LTMSort()); },
                          [](TJBill& B, int V) { B.SetLTMSort(TLTMSortType(V)); });
    auto* Preview = new QPushButton(QStringLiteral("Preview"));
    Preview->setObjectName(QStringLiteral("Button1"));
    qobject_cast<QVBoxLayout*>(FPages[pgLegalTeam]->layout())->addWidget(Preview, 0, Qt::AlignLeft);
    connect(Preview, &QPushButton::clicked, this, [this] { PreviewBtnClick(); });
}

void TJBillSettingsForm::BuildDisbursements()
{
    MakePage(pgDisbs, QStringLiteral("Disbursements"));
    AddRadio(pgDisbs, "DisbDatePreferenceBox", QStringLiteral("For disbursements with both values, prefer"),
             {QStringLiteral("Date Paid"), QStringLiteral("Invoice Date")},
             [](const TJBill& B) { return int(B.DisbDatePreference()); },
             [](TJBill& B, int V) { B.SetDisbDatePreference(TDisbDateType(V)); });
    AddCheck(pgDisbs, "CounselNameAsExternalPartyBox", QStringLiteral("Show Counsel's Name as External Party Name"),
             [](const TJBill& B) { return B.CounselNameAsExternalParty(); },
             [](TJBill& B, bool V) { B.SetCounselNameAsExternalParty(V); });
    AddCheck(pgDisbs, "ExpertPayeeAsExternalPartyBox", QStringLiteral("Show Expert Payee as External Party Name"),
             [](const TJBill& B) { return B.ExpertPayeeAsExternalParty(); },
             [](TJBill& B, bool V) { B.SetExpertPayeeAsExternalParty(V); });
    AddCheck(pgDisbs, "CounselExpertExternalPartyOverwritesPartyNameBox",
             QStringLiteral("Show above options even if there is already an External Party Name"),
             [](const TJBill& B) { return B.CounselExpertExternalPartyOverwritesPartyName(); },
             [](TJBill& B, bool V) { B.SetCounselExpertExternalPartyOverwritesPartyName(V); });
}

// The five settings differ only in their accessors, so a table of member pointers drives one loop.
// A further setting needs just another row.
void TJBillSettingsForm::BuildHeaderFooter()
{
    MakePage(pgHeaderFooter, QStringLiteral("Header & Footer"));
    using TGet = THeaderFooterType (TExportingDocument::*)() const;
    using TSet = void (TExportingDocument::*)(THeaderFooterType);
    using TSetDefault = void (TJBillExportOptions::*)(THeaderFooterType);
    struct TRow
    {
        const char* Name;
        const char* Caption;
        TGet Get;
        TSet Set;
        TSetDefault SetDefault;
    };
    // Choosing "Include in footer" for the date, for example, passes value 2 to
    // SetHeaderFooterDate on the bill and to SetDefaultHeaderFooterDate on the application's
    // options.
    static const TRow Rows[] = {
        {"HeaderFooterPageNoBox", "Page Number", &TExportingDocument::HeaderFooterPageNo,
         &TExportingDocument::SetHeaderFooterPageNo, &TJBillExportOptions::SetDefaultHeaderFooterPageNo},
        {"HeaderFooterDateBox", "Date", &TExportingDocument::HeaderFooterDate, &TExportingDocument::SetHeaderFooterDate,
         &TJBillExportOptions::SetDefaultHeaderFooterDate},
        {"HeaderFooterCoNameBox", "Company Name", &TExportingDocument::HeaderFooterCoName,
         &TExportingDocument::SetHeaderFooterCoName, &TJBillExportOptions::SetDefaultHeaderFooterCoName},
        {"HeaderFooterRefBox", "Reference", &TExportingDocument::HeaderFooterRef,
         &TExportingDocument::SetHeaderFooterRef, &TJBillExportOptions::SetDefaultHeaderFooterRef},
        {"HeaderFooterFilenameBox", "Filename", &TExportingDocument::HeaderFooterFilename,
         &TExportingDocument::SetHeaderFooterFilename, &TJBillExportOptions::SetDefaultHeaderFooterFilename},
    };
    for (const TRow& R : Rows)
        AddRadio(pgHeaderFooter, R.Name, QString::fromLatin1(R.Caption), JBillHeaderFooterChoices(),
                 [Get = R.Get](const TJBill& B) { return int((B.*Get)()); },
                 [Set = R.Set, SetDefault = R.SetDefault](TJBill& B, int V) {
                     (B.*Set)(THeaderFooterType(V));
                     (JBillDefaults().*SetDefault)(THeaderFooterType(V));
                 });
}

void TJBillSettingsForm::BuildSuccessFees()
{
    MakePage(pgSuccessFees, QStringLiteral("Success Fees"));
    AddCheck(pgSuccessFees, "CDFeeOnSuccessFeeBox",
             QStringLiteral("Include Success Fees in Costs Draftsman's Fee calculation"),
             [](const TJBill& B) { return B.CDFeeOnSuccessFee(); },
             [](TJBill& B, bool V) {
                 // Goes to the bill and to the application default, unlike the box after it, which
                 // changes the bill alone.
                 B.SetCDFeeOnSuccessFee(V);
                 JBillDefaults().SetDefaultCDFeeOnSuccessFee(V);
             });
    AddCheck(pgSuccessFees, "NoSFOnCDFeeBox",
             QStringLiteral("Don't Claim Success Fee on Costs Draftsman's Fee when Claimed as Profit Costs"),
             [](const TJBill& B) { return B.NoSFOnCDFee(); }, [](TJBill& B, bool V) { B.SetNoSFOnCDFee(V); });
}

void TJBillSettingsForm::BuildSorting()
{
    QWidget* Page = MakePage(pgSorting, QStringLiteral("Sorting"));
    // The items run in the order of TJBillSortType. The update afterwards opens the custom boxes
    // when "Custom" is chosen and closes them for another sort.
    JBillSortBox = AddRadio(pgSorting, "JBillSortBox", QStringLiteral("Sort by"),
                            {QStringLiteral("Template Default"), QStringLiteral("Part, Phase, Date"),
                             QStringLiteral("Part, Date"), QStringLiteral("Phase, Date"), QStringLiteral("Date"),
                             QStringLiteral("Date, Phase"), QStringLiteral("Custom")},
                            [](const TJBill& B) { return int(B.JBillSort()->SortType()); },
                            [](TJBill& B, int V) { B.JBillSort()->SetSortType(TJBillSortType(V)); },
                            [this] { UpdateCustomSortBoxes(); });
    auto* Custom = new QGroupBox(QStringLiteral("Custom Sort Order"));
    auto* Grid = new QGridLayout(Custom);
    for (int P = 0; P < CustomSortCount; ++P) {
        auto* Box = new QComboBox;
        Box->setObjectName(QStringLiteral("CustomSortBox%1").arg(P + 1));
        Box->setMaxVisibleItems(9);
        Grid->addWidget(Box, P / 4, P % 4);
        CustomSortBoxes[P] = Box;
        // Uses activated, which comes from the user's choice only, so refilling the boxes does not
        // come back here. P is captured by value, as each box needs its own position.
        connect(Box, &QComboBox::activated, this, [this, P] { CustomSortBoxChange(P); });
    }
    JBillPlace(Page, Custom);
    for (const char* Text :
         {"\"Template Default\" means the bill will be sorted in the way that each template was designed (which "
          "differs between templates).",
          "Due to the way that the word processing versions are designed, selecting an option other than \"Template "
          "Default\" will restrict your export and preview to the spreadsheet version only."}) {
        auto* L = new QLabel(QString::fromUtf8(Text));
        L->setWordWrap(true);
        JBillPlace(Page, L);
    }
}

// --- The window --------------------------------------------------------------------------

void TJBillSettingsForm::FormShow()
{
    SetCommonName(QStringLiteral("New Bill Settings Window"));
    TkrModeless::FormShow();
    // The certificate choice is the bill's own: showing the window leaves it.
    UpdateControls();
    // The window opens on General, whatever section RebuildSections had kept.
    FPageControl->setCurrentIndex(pgGeneral);
    if (FSectionsBox->count() > 0) {
        // Moving the row would otherwise run SectionsBoxClick and load the page an extra time; the
        // single load follows below.
        FUpdating = true;
        FSectionsBox->setCurrentRow(0);
        FUpdating = false;
        FPageControl->setCurrentIndex(pgGeneral);
    }
    LoadSection();
    FSectionsBox->setFocus(Qt::OtherFocusReason);
}

// Nothing to do: each control's own handler stores its value.
void TJBillSettingsForm::ControlChanged(TkrControlChangedEvent&) {}

// A change to the certificate groups arrives as an event and needs only the group list refilled.
// Returning true marks it as handled; other events go on to the base class.
bool TJBillSettingsForm::event(QEvent* Event)
{
    if (Event->type() == TkrCertificateGroupsChangedEvent::Type()) {
        CertificateGroupsChanged();
        return true;
    }
    return TkrModeless::event(Event);
}

// RebuildSections ends with LoadSection, so this also refreshes the values on the visible page.
void TJBillSettingsForm::UpdateControls()
{
    TkrModeless::UpdateControls();
    RebuildSections();
}

// Refills the list and tries to stay on the same section, first by its text and then by its row.
// With Sorting chosen at row 5, a rebuild finds it again and shows page 6. If there is no bill the
// list is empty, the row becomes -1 and the blank page shows. When a bill returns, nothing was
// selected before, so the blank page stays until the user picks a section.
void TJBillSettingsForm::RebuildSections()
{
    FUpdating = true;
    // Clearing and selecting both signal a row change, so FUpdating must stay set to the end; the
    // guard resets it on every way out.
    const auto Done = qScopeGuard([this] { FUpdating = false; });
    const int OldRow = FSectionsBox->currentRow();
    const QString OldText = FSectionsBox->currentItem() ? FSectionsBox->currentItem()->text() : QString();
    FSectionsBox->clear();
    if (JBill())
        for (const char16_t* Text : SectionTexts)
            FSectionsBox->addItem(QString::fromUtf16(Text));
    int Row = -1;
    for (int I = 0; I < FSectionsBox->count(); ++I)
        if (FSectionsBox->item(I)->text() == OldText)
            Row = I;
    // Reached when the old text is not in the new list; the old row number is used only if the
    // list is still long enough.
    if (Row < 0 && OldRow >= 0 && OldRow < FSectionsBox->count())
        Row = OldRow;
    FSectionsBox->setCurrentRow(Row);
    if (Row < 0)
        FSectionsBox->clearSelection();
    FPageControl->setCurrentIndex(Row < 0 ? pgBlank : Row + 1);
    LoadSection();
}

void TJBillSettingsForm::SectionsBoxClick()
{
    // Ignores row changes the window makes itself; those places set the page and load it on their
    // own.
    if (FUpdating)
        return;
    const int Row = FSectionsBox->currentRow();
    FPageControl->setCurrentIndex(Row < 0 ? pgBlank : Row + 1);
    LoadSection();
}

// Fills the visible page only; another page gets its values when it is chosen. Calling it again is
// harmless, as it stores nothing.
void TJBillSettingsForm::LoadSection()
{
    // A counter and not a flag, because UpdateCustomSortBoxes raises it again inside this call; a
    // flag would be cleared too early by the inner one.
    ++FFilling;
    const auto Done = qScopeGuard([this] { --FFilling; });
    const int Page = FPageControl->currentIndex();
    const TJBill* B = JBill();
    for (const TControl& C : FControls[Page]) {
        // Without a bill the controls are disabled and keep the values they last showed.
        C.Control->setEnabled(B);
        if (B)
            C.Fill(*B);
    }
    if (Page == pgGeneral) {
        // The choice is the bill's own and stays on show, so a bill with its
        // own certificates can be moved to the groups and back; showing it
        // stores nothing.
        rgCertificateUse->SetItemIndex(B ? (B->UsePresetCertificates() ? 0 : 1) : -1);
        rgCertificateUse->setEnabled(B);
        // Run without a bill too, so the list of groups is current even while the box is disabled.
        FillCertificateGroups(B ? B->CertificateGroup() : QString());
        CertificateGroupBox->setEnabled(B && B->UsePresetCertificates());
        EditCertsBtn->setEnabled(B);
    } else if (Page == pgLegalTeam) {
        // Has to follow the loop above, which enables every control on the page and would undo the
        // narrower choice made here.
        UpdateLegalTeamControls();
    } else if (Page == pgSorting) {
        UpdateCustomSortBoxes();
    }
}

// Rebuilds the list and selects Group. A group that is no longer in the list gives -1 from
// findText, so the box shows no choice while the bill keeps its stored name.
void TJBillSettingsForm::FillCertificateGroups(const QString& Group)
{
    const QSignalBlocker Block(CertificateGroupBox);
    CertificateGroupBox->clear();
    CertificateGroupBox->addItems(kr::GetCertificateGroups());
    CertificateGroupBox->setCurrentIndex(CertificateGroupBox->findText(Group));
}

void TJBillSettingsForm::CertificateGroupsChanged()
{
    const TJBill* B = JBill();
    // With no bill, the text now showing is read before the list is cleared, so that choice
    // survives if the group still exists.
    FillCertificateGroups(B ? B->CertificateGroup() : CertificateGroupBox->currentText());
}

// The group box follows the choice at once, even during a fill, but the bill changes only on a
// click. Item 0 stores true, item 1 false, and -1 stores nothing.
void TJBillSettingsForm::rgCertificateUseClick()
{
    const bool Groups = rgCertificateUse->ItemIndex() == 0;
    CertificateGroupBox->setEnabled(Groups && JBill());
    if (TJBill* B = JBill(); B && !FFilling && rgCertificateUse->ItemIndex() >= 0)
        B->SetUsePresetCertificates(Groups);
}

void TJBillSettingsForm::CertificateGroupBoxChange()
{
    TJBill* B = JBill();
    const QString Group = CertificateGroupBox->currentText();
    // Picking the group the bill already has stores nothing, so the application default is left
    // alone too.
    if (!B || FFilling || Group == B->CertificateGroup())
        return;
    B->SetCertificateGroup(Group);
    JBillDefaults().SetDefaultCertificateGroup(Group);
}

void TJBillSettingsForm::StartNumberingAtBoxExit()
{
    // Passes the text on as typed; the bill does any conversion. The box shows the bill's own form
    // of it at the next load.
    if (TJBill* B = JBill())
        B->SetStartNumberingAtStr(StartNumberingAtBox->text());
}

void TJBillSettingsForm::EditCertsBtnClick()
{
    TCommandHub* Hub = InstalledHub();
    if (!Hub || !JBill())
        return;
    // Item 1 is Custom and opens the bill's own certificates; otherwise the general certificates
    // window opens.
    if (rgCertificateUse->ItemIndex() == 1)
        Hub->ShowJBillCertificates();
    else
        Hub->ShowCertificates();
}

// Runs after a click on either of the two deciding controls and at each load of the page. It
// changes only what is enabled: a box that gets disabled keeps its tick, and the bill its value.
void TJBillSettingsForm::UpdateLegalTeamControls()
{
    const bool Bill = JBill();
    if (QRadioButton* FeeEarner = LTMSortBox->Button(0))
        FeeEarner->setEnabled(ExportFeeEarnerInfoBox->isChecked());
    // Description 3 can serve as the effective period only while the grade comes from Description
    // 2, so the two do not claim the same field.
    const bool Description2 = Bill && GradeUseCategoryBox->ItemIndex() == 0;
    PeriodUseCategory3Box->setEnabled(Description2);
    PeriodNote->setEnabled(Description2);
}

// Refills all the boxes together, since a choice in one position can change what the others offer.
// Raising FFilling and blocking signals keeps the refill from being stored as a choice.
void TJBillSettingsForm::UpdateCustomSortBoxes()
{
    ++FFilling;
    const auto Done = qScopeGuard([this] { --FFilling; });
    const TJBill* B = JBill();
    const TJBillSort* Sort = B ? B->JBillSort() : nullptr;
    for (int P = 0; P < CustomSortCount; ++P) {
        QComboBox* Box = CustomSortBoxes[P];
        const QSignalBlocker Block(Box);
        // Opens the positions already set and the next free one, so the order is built without
        // gaps: with a count of 2, positions 0, 1 and 2 are open and 3 is closed.
        if (Sort && Sort->SortType() == jbsCustom && Sort->CustomCount() >= P) {
            QStringList Fields;
            Sort->AvailableFields(P, Fields);
            Box->clear();
            Box->addItems(Fields);
            // A position not yet set has no matching field, so findText gives -1 and the box shows
            // no choice.
            Box->setCurrentIndex(Box->findText(Sort->GetCustomFieldName(P)));
            Box->setEnabled(true);
        } else {
            Box->setCurrentIndex(-1);
            Box->setEnabled(false);
        }
    }
}

void TJBillSettingsForm::CustomSortBoxChange(int Position)
{
    TJBill* B = JBill();
    if (!B || FFilling)
        return;
    // Stored by field name, not by index, because each position has its own list and the same
    // index can mean different fields. The refill then opens the next position.
    B->JBillSort()->SetCustomFieldName(Position, CustomSortBoxes[Position]->currentText());
    UpdateCustomSortBoxes();
}

// Serves the Preview buttons on both the General and Legal Team pages. It needs a hub and a bill
// with a TJBill, and otherwise does nothing.
void TJBillSettingsForm::PreviewBtnClick()
{
    TCommandHub* Hub = InstalledHub();
    const TBill* B = Current->Bill();
    if (!Hub || !B || !JBill())
        return;
    QString Template;
    // Only the first of the chosen templates is previewed. The name stays empty if none is chosen
    // or the options are of another type.
    if (const auto* Choices = dynamic_cast<const krBillExportOptions::TBillExportOptions*>(B->ExportOptions())) {
        QStringList Names;
        Choices->JBillTemplates(Names);
        if (!Names.isEmpty())
            Template = Names.first();
    }
    Hub->PreviewSection(edJBill, Template, dtBills);
}

namespace kr {

// Variable is captured by reference and used each time the opener runs, so it must outlive the
// registration; a local variable of the caller would not do.
void RegisterJBillSettingsWindow(TCommandHub& Hub, TJBillSettingsForm*& Variable)
{
    Hub.RegisterOpener(wtJBillSettings,
                       [&Variable] { TkrModeless::CreateSingleInstance(Variable, wtJBillSettings); });
}

} // namespace kr
