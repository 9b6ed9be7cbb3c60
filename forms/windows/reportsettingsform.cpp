/*
 * Edits which sections and columns of the current bill's disbursement report are switched on. The
 * list on the left selects one of three TDisbFields sets, and UpdateControls loads it into the
 * column page, or shows the start page when there is nothing to load. A click compares the new
 * state with the report, makes one undo entry if something differs and then writes. For the
 * section and column boxes TargetSets widens the write to further sections when Ctrl or Shift is
 * held. FUpdating keeps loading from being handled as a click.
 */
#include "forms/windows/reportsettingsform.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/shortcuts.h"
#include "core/framework/windownames.h"
#include "core/model/casedetails.h"
#include "export/model/exportingtemplate.h"
#include "export/options/billexportchoices.h"
#include "forms/report.h"
#include "grid/wrappers/krcheckbox.h"
#include "hub/commandhub.h"
#include "windows/base/formui.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>

namespace {

// The column-list entries and the columns they switch.
struct TReportFieldEntry
{
    const char* Text;
    TDisbReportFieldType Column;
};

// The position in this table is also the row in the check list, so row 3, "Amount", switches
// drftAmount. The list must be filled in this order and never sorted, or clicks would reach the
// wrong column.
constexpr TReportFieldEntry ReportFieldEntries[TReportSettingsForm::FieldEntryCount] = {
    {"Item No (Schedules only)", drftItemNo},
    {"Date (if applicable)", drftDate},
    {"Description", drftDescription},
    {"Amount", drftAmount},
    {"Vat", drftVAT},
    {"Total", drftTotal},
    {"Total (Formula)", drftTotalFormula},
    {"Payee", drftPayee},
    {"Invoice No.", drftInvoiceNo},
    {"Invoice Date", drftInvoiceDate},
    {"Date Paid", drftDatePaid},
    {"Phase", drftPhase},
    {"Task", drftTask},
    {"Expense", drftExpense},
    {"Excluded (Reports only)", drftExcluded},
    {"Estimated", drftEstimated},
    {"Draw Attention (Reports only)", drftDrawAttention},
    {"Paid", drftPaid},
    {"Invoice", drftInvoice},
    {"Receipt", drftReceipt},
};

// The sections in the list, in order.
const char* const ReportSectionTexts[] = {"Counsel", "Expert Fees", "Other Disbursements"};

// Word wrap lets the long hints break over lines instead of forcing the page wider.
QLabel* ItalicNote(const QString& Text)
{
    auto* Label = new QLabel(Text);
    QFont Font(QStringLiteral("Arial"));
    Font.setItalic(true);
    Label->setFont(Font);
    Label->setWordWrap(true);
    return Label;
}

} // namespace

TReportSettingsForm::TReportSettingsForm(QWidget* Parent) : TkrModeless(Parent)
{
    setObjectName(QStringLiteral("ReportSettingsForm"));
    SetWindowType(wtReportSettings);
    setWindowTitle(kr::FullWindowName(wtReportSettings, kr::TWindowNameContext()));
    resize(640, 520);
    auto* Layout = new QHBoxLayout(ClientArea());
    FSplitter1 = new QSplitter(Qt::Horizontal, ClientArea());
    FSplitter1->setObjectName(QStringLiteral("Splitter1"));
    Layout->addWidget(FSplitter1);

    FSectionBox = new QListWidget;
    FSectionBox->setObjectName(QStringLiteral("SectionBox"));
    FSectionBox->setMinimumWidth(150);
    FSplitter1->addWidget(FSectionBox);
    // The list is still empty here, so this cannot fire before FormShow fills it.
    connect(FSectionBox, &QListWidget::currentRowChanged, this, [this] { SectionBoxClick(); });

    // The pages, their tabs hidden: the start page and the column page.
    FPageControl = new QStackedWidget;
    FPageControl->setObjectName(QStringLiteral("PageControl"));
    FSplitter1->addWidget(FPageControl);
    // Index 1 is the page area: it takes the extra width when the window grows, while the section
    // list keeps its size.
    FSplitter1->setStretchFactor(1, 1);
    FSplitter1->setSizes({170, 450});

    FStartPage = new QWidget;
    FStartPage->setObjectName(QStringLiteral("StartPage"));
    auto* Start = new QVBoxLayout(FStartPage);
    Start->addWidget(new QLabel(QStringLiteral("Please select an item from the list on the left")));
    Start->addStretch(1);
    FPageControl->addWidget(FStartPage);

    FFieldsPage = new QWidget;
    FFieldsPage->setObjectName(QStringLiteral("FieldsPage"));
    auto* Fields = new QVBoxLayout(FFieldsPage);
    Fields->addWidget(ItalicNote(
        QStringLiteral("Holding down the Ctrl key whilst clicking applies that value to all subsequent sections.")));
    Fields->addWidget(
        ItalicNote(QStringLiteral("Holding down the Shift key whilst clicking applies that value to all sections.")));
    FFieldBox = new TkrCheckBox(QStringLiteral("Include in Report"));
    FFieldBox->setObjectName(QStringLiteral("FieldBox"));
    FFieldBox->OnClick = [this] { FieldBoxClick(); };
    Fields->addWidget(FFieldBox);
    FFieldListBox = new TkrCheckListBox;
    FFieldListBox->setObjectName(QStringLiteral("FieldListBox"));
    // Adding in table order is what makes a row number usable as an index into ReportFieldEntries.
    for (const TReportFieldEntry& E : ReportFieldEntries)
        FFieldListBox->AddItem(QString::fromLatin1(E.Text));
    FFieldListBox->OnClickCheck = [this] { FieldListBoxClickCheck(); };
    Fields->addWidget(FFieldListBox, 1);

    // Holds the two switches that belong to the report as a whole. UpdateControls shows the panel
    // for the Counsel section only, and the zero margins keep its boxes in line with the controls
    // above.
    FCounselPanel = new QWidget;
    FCounselPanel->setObjectName(QStringLiteral("CounselPanel"));
    auto* Counsel = new QVBoxLayout(FCounselPanel);
    Counsel->setContentsMargins(0, 0, 0, 0);
    FShowCounselSFBox = new TkrCheckBox(QStringLiteral("Show Counsel Success Fees"));
    FShowCounselSFBox->setObjectName(QStringLiteral("ShowCounselSFBox"));
    FShowCounselSFBox->OnClick = [this] { ShowCounselSFBoxClick(); };
    Counsel->addWidget(FShowCounselSFBox);
    // "Indicate Counsel Fees in FGF/FAS Procedural Steps in Disbursement
    // Schedules": the box's caption and its two labels read as one sentence.
    auto* FGF = new QHBoxLayout;
    FGF->setSpacing(4);
    FShowFGFBox = new TkrCheckBox(QStringLiteral("Indicate Counsel Fees in"));
    FShowFGFBox->setObjectName(QStringLiteral("ShowFGFBox"));
    FShowFGFBox->OnClick = [this] { ShowFGFBoxClick(); };
    FGF->addWidget(FShowFGFBox);
    auto* FGFLabel1 = new QLabel(QStringLiteral("FGF/FAS Procedural Steps"));
    FGFLabel1->setObjectName(QStringLiteral("FGFLabel1"));
    auto* FGFLabel2 = new QLabel(QStringLiteral("in Disbursement Schedules"));
    FGFLabel2->setObjectName(QStringLiteral("FGFLabel2"));
    FGF->addWidget(FGFLabel1);
    FGF->addWidget(FGFLabel2);
    FGF->addStretch(1);
    Counsel->addLayout(FGF);
    Fields->addWidget(FCounselPanel);

    auto* Buttons = new QHBoxLayout;
    FPreviewBtn = new QPushButton(QStringLiteral("Preview"));
    FPreviewBtn->setObjectName(QStringLiteral("PreviewBtn"));
    connect(FPreviewBtn, &QPushButton::clicked, this, [this] { PreviewBtnClick(); });
    Buttons->addWidget(FPreviewBtn);
    Buttons->addStretch(1);
    Fields->addLayout(Buttons);
    FPageControl->addWidget(FFieldsPage);
    FPageControl->setCurrentWidget(FStartPage);
}

TReportSettingsForm::~TReportSettingsForm() = default;

// Looked up again on every call, so it follows the current file. The result is null without a
// file, a bill or case details, or when the document is not a TReport.
TReport* TReportSettingsForm::Report()
{
    const TBill* B = Current->MyFile() ? Current->Bill() : nullptr;
    if (!B || !B->CaseDetails())
        return nullptr;
    return dynamic_cast<TReport*>(B->CaseDetails()->Report());
}

// The numbers match the order of ReportSectionTexts and the value stored with each list item. Any
// other number, including the -1 for no selection, gives null, as does a missing report.
TDisbFields* TReportSettingsForm::SectionFields(int Section)
{
    TReport* R = Report();
    if (!R)
        return nullptr;
    switch (Section) {
    case 0: return R->Counsel();
    case 1: return R->Expert();
    case 2: return R->OtherDisbs();
    default: return nullptr;
    }
}

void TReportSettingsForm::FormShow()
{
    SetCommonName(QStringLiteral("Report Settings Window"));
    TkrModeless::FormShow();
    {
        // Refilling the list can emit currentRowChanged; with the flag set SectionBoxClick ignores
        // it, and the one load follows after this block.
        FUpdating = true;
        const auto Done = qScopeGuard([this] { FUpdating = false; });
        FSectionBox->clear();
        for (int i = 0; i < 3; ++i) {
            auto* Item = new QListWidgetItem(QString::fromLatin1(ReportSectionTexts[i]), FSectionBox);
            Item->setData(Qt::UserRole, i);
            Item->setToolTip(Item->text());
        }
        // No section is chosen to begin with, so the window opens on the start page.
        FSectionBox->setCurrentRow(-1);
        FSectionBox->clearSelection();
    }
    UpdateControls();
    FSectionBox->setFocus(Qt::OtherFocusReason);
}

void TReportSettingsForm::ControlChanged(TkrControlChangedEvent&) {}

int TReportSettingsForm::SelectedSection() const
{
    const QListWidgetItem* Item = FSectionBox->currentItem();
    // Being current is not enough: Qt can make an item current when the list takes the keyboard
    // focus, without selecting it. Only a selected item counts as a choice here.
    if (!Item || !Item->isSelected())
        return -1;
    return Item->data(Qt::UserRole).toInt();
}

void TReportSettingsForm::UpdateControls()
{
    TkrModeless::UpdateControls();
    FUpdating = true;
    const auto Done = qScopeGuard([this] { FUpdating = false; });
    // Chosen first as the fallback, so the early return below leaves the start page showing when
    // there is no section or no report.
    FPageControl->setCurrentWidget(FStartPage);
    const int Section = SelectedSection();
    TDisbFields* Set = SectionFields(Section);
    if (!Set)
        return;
    FCounselPanel->hide();
    FPageControl->setCurrentWidget(FFieldsPage);
    FFieldBox->setEnabled(true);
    FFieldBox->setChecked(Set->Enabled());
    for (int i = 0; i < FieldEntryCount; ++i)
        FFieldListBox->SetChecked(i, Set->Field(ReportFieldEntries[i].Column)->Enabled());
    EnableFieldList();
    // Report() needs no null test in this branch, because Set could not have been found without a
    // report.
    if (Section == 0) {
        FCounselPanel->show();
        FShowFGFBox->setChecked(Report()->ShowFGF());
        FShowCounselSFBox->setChecked(Report()->ShowCounselSF());
    }
}

void TReportSettingsForm::SectionBoxClick()
{
    if (!FUpdating)
        UpdateControls();
}

// The columns can be edited only while the section itself is included. Their ticks are kept when
// the list is disabled.
void TReportSettingsForm::EnableFieldList() { FFieldListBox->setEnabled(FFieldBox->isChecked()); }

// Works out which sections a click applies to from the keys held at that moment. With section 1
// selected, a plain click gives 1, Ctrl gives 1 and 2, and Shift gives 0 to 2; Shift wins if both
// are down. Callers must first check that a section is selected, since Shift would otherwise
// return all three even with none.
QList<TDisbFields*> TReportSettingsForm::TargetSets() const
{
    const int Flags = FormUI->ShiftState(QGuiApplication::queryKeyboardModifiers(), QGuiApplication::mouseButtons());
    const bool Shift = (Flags & (kr::ssShift | kr::ssRightShift)) != 0;
    const bool Ctrl = (Flags & (kr::ssCtrl | kr::ssRightCtrl)) != 0;
    QList<TDisbFields*> Sets;
    const int Section = SelectedSection();
    const int From = Shift ? 0 : Section;
    const int To = Shift || Ctrl ? 2 : Section;
    for (int i = From; i >= 0 && i <= To; ++i)
        if (TDisbFields* Set = SectionFields(i))
            Sets << Set;
    return Sets;
}

void TReportSettingsForm::Journal(const QString& Field, bool OldValue, bool NewValue)
{
    // The report is part of the bill: without an entry of its own, undoing
    // an earlier entry would take this change back with it.
    UndoUI->CreateUserEditFromControl(udOption, wtReportSettings, Field, kr::YesNo(OldValue), kr::YesNo(NewValue),
                                      QString());
}

void TReportSettingsForm::FieldBoxClick()
{
    if (FUpdating || SelectedSection() < 0 || !Report())
        return;
    const bool State = FFieldBox->isChecked();
    const QList<TDisbFields*> Sets = TargetSets();
    bool Changes = false;
    // One differing section is enough. If a Shift-click ticks the box while the sections are on,
    // off and on, the middle one differs, so a single entry is made and all three are set.
    for (TDisbFields* Set : Sets)
        Changes = Changes || Set->Enabled() != State;
    if (Changes) {
        Journal(FFieldBox->text(), !State, State);
        for (TDisbFields* Set : Sets)
            Set->SetEnabled(State);
    }
    // Outside the test above, so the list follows the box even when the report already had that
    // state.
    EnableFieldList();
}

void TReportSettingsForm::FieldListBoxClickCheck()
{
    if (FUpdating || SelectedSection() < 0 || !Report())
        return;
    // Takes the current row to be the one just ticked. The range test also covers -1, which means
    // no current row, before the number is used as an index.
    const int Entry = FFieldListBox->currentRow();
    if (Entry < 0 || Entry >= FieldEntryCount)
        return;
    const bool State = FFieldListBox->Checked(Entry);
    const TDisbReportFieldType Column = ReportFieldEntries[Entry].Column;
    const QList<TDisbFields*> Sets = TargetSets();
    bool Changes = false;
    // The same rule as for the section box: one entry covers all target sections, and none is made
    // if the column already has this state in each of them.
    for (TDisbFields* Set : Sets)
        Changes = Changes || Set->Field(Column)->Enabled() != State;
    if (!Changes)
        return;
    Journal(FFieldListBox->item(Entry)->text(), !State, State);
    for (TDisbFields* Set : Sets)
        Set->Field(Column)->SetEnabled(State);
}

// The value belongs to the report and not to a section, so Ctrl and Shift play no part. Comparing
// first keeps an unchanged value out of the undo history.
void TReportSettingsForm::ShowFGFBoxClick()
{
    TReport* R = Report();
    if (FUpdating || !R || R->ShowFGF() == FShowFGFBox->isChecked())
        return;
    // The field name is the box's own caption, "Indicate Counsel Fees in", without the two labels
    // that complete the sentence on screen. The old value is read from the report, so this must
    // come before the setter.
    Journal(FShowFGFBox->text(), R->ShowFGF(), FShowFGFBox->isChecked());
    R->SetShowFGF(FShowFGFBox->isChecked());
}

void TReportSettingsForm::ShowCounselSFBoxClick()
{
    TReport* R = Report();
    if (FUpdating || !R || R->ShowCounselSF() == FShowCounselSFBox->isChecked())
        return;
    Journal(FShowCounselSFBox->text(), R->ShowCounselSF(), FShowCounselSFBox->isChecked());
    R->SetShowCounselSF(FShowCounselSFBox->isChecked());
}

// Uses the first report template in the bill's export options; the name stays empty if the options
// are of another type or list none, and the preview is requested all the same.
void TReportSettingsForm::PreviewBtnClick()
{
    TCommandHub* Hub = InstalledHub();
    const TBill* B = Current->MyFile() ? Current->Bill() : nullptr;
    if (!Hub || !B)
        return;
    QString Template;
    if (const auto* Choices = dynamic_cast<const krBillExportOptions::TBillExportOptions*>(B->ExportOptions())) {
        QStringList Names;
        Choices->ReportTemplates(Names);
        if (!Names.isEmpty())
            Template = Names.first();
    }
    Hub->PreviewSection(edReport, Template, dtBills);
}

// Variable is captured by reference, so it has to live as long as the hub may call the opener.
void kr::RegisterReportSettingsWindow(TCommandHub& Hub, TReportSettingsForm*& Variable)
{
    Hub.RegisterOpener(wtReportSettings,
                       [&Variable] { TkrModeless::CreateSingleInstance(Variable, wtReportSettings); });
}
