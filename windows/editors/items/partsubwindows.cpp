/*
 * Lets the user edit two sets of data for one or several bill parts at once: how a part is
 * exported, and its previous solicitor amounts and flags. Both windows take the same path: the
 * constructor builds the controls, FormShow fills them with what the parts have in common and
 * remembers that as a baseline, and WriteChanges stores what differs from it. The export window
 * runs its index and number boxes from two tables, FIndexFields and FNumberFields, which pair a
 * control with a getter and a setter. The hub opens both windows through the openers registered at
 * the end.
 */
#include "windows/editors/items/partsubwindows.h"

#include "hub/commandhub.h"
#include "hub/picklists.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/prompt.h"
#include "core/framework/virtualkeys.h"
#include "core/work/vat.h"
#include "windows/editors/items/recordedit.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

namespace {

// Made without items; FormShow fills the list. The Qt parent owns the box and deletes it.
QComboBox* ListBox(QWidget* Parent, const char* Name)
{
    auto* Box = new QComboBox(Parent);
    Box->setObjectName(QString::fromLatin1(Name));
    return Box;
}

// The range starts at 1, so a stored 0 cannot be shown as it is. FormShow and WriteChanges both
// allow for that with qMax(1, ...).
QSpinBox* NumberBox(QWidget* Parent, const char* Name)
{
    auto* Box = new QSpinBox(Parent);
    Box->setObjectName(QString::fromLatin1(Name));
    Box->setRange(1, 999);
    return Box;
}

// Prepared for a mixed state, because a box may stand for several parts whose flags disagree.
QCheckBox* CheckBox(const QString& Caption, QWidget* Parent, const char* Name)
{
    auto* Box = new QCheckBox(Caption, Parent);
    Box->setObjectName(QString::fromLatin1(Name));
    kr::MakeMixedCheckBox(Box);
    return Box;
}

// Follows the pointers without a check: the part must exist and have options. The result still
// belongs to the part, so a set call on it changes the part directly.
TPartExportSettings* SettingsOf(TPart* Part)
{
    return Part->Options()->ExportSettings();
}

// The parts' common category text, with "None" as the first item.
int CategoryIndex(const QStringList& Items, const QString& Text)
{
    // Relies on the caller having put "None" at index 0. This match ignores case, while the search
    // below is case-sensitive.
    if (Text.compare(QStringLiteral("None"), Qt::CaseInsensitive) == 0)
        return 0;
    // -1 leaves the box blank, both for an empty text and for a category missing from the list.
    // With the items None, A, B: "B" gives 2, "none" gives 0, and "" or "X" gives -1.
    return Text.isEmpty() ? -1 : static_cast<int>(Items.indexOf(Text));
}

} // namespace

// TPartExportOptionsForm -----------------------------------------------------------------

TPartExportOptionsForm::TPartExportOptionsForm(QWidget* Parent) : TkrEditWindow(Parent)
{
    SetWindowType(wtPartExportOptions);
    QWidget* C = ClientArea();
    auto* Main = new QVBoxLayout(C);
    auto* Intro = new QLabel(QStringLiteral("These settings determine how the costs in this part will appear in various "
                                            "types of exported document. These settings can also be changed in the "
                                            "export wizard."),
                             C);
    Intro->setWordWrap(true);
    Main->addWidget(Intro);

    // Adds each group to the main layout as it is made, so the order of the calls below is the
    // order on screen.
    const auto Group = [C, Main](const QString& Title, const char* Name) {
        auto* Box = new QGroupBox(Title, C);
        Box->setObjectName(QString::fromLatin1(Name));
        Main->addWidget(Box);
        return Box;
    };
    QGroupBox* Top = Group(QStringLiteral("Bills"), "TopPanel");
    auto* TopForm = new QFormLayout(Top);
    FBillExportBox = ListBox(Top, "BillExportBox");
    FBillExportPartBox = NumberBox(Top, "BillExportPartBox");
    FBillDefaultCategoryBox = ListBox(Top, "BillDefaultCategoryBox");
    FBillPartNarrativeAssignmentBox = ListBox(Top, "BillPartNarrativeAssignmentBox");
    FBillCLSScheduleBox = CheckBox(QStringLiteral("Include in LA Schedule"), Top, "BillCLSScheduleBox");
    TopForm->addRow(QStringLiteral("Bills"), FBillExportBox);
    TopForm->addRow(QStringLiteral("Export Part"), FBillExportPartBox);
    TopForm->addRow(QStringLiteral("Default Category"), FBillDefaultCategoryBox);
    TopForm->addRow(QStringLiteral("Use Part Narratives"), FBillPartNarrativeAssignmentBox);
    TopForm->addRow(FBillCLSScheduleBox);

    QGroupBox* EBill = Group(QStringLiteral("Electronic Bills"), "EBillPanel");
    // Kept as a member, like the breakdown and legal aid groups, because FormShow hides or shows
    // the whole group.
    FEBillPanel = EBill;
    auto* EForm = new QFormLayout(EBill);
    FJBillExportBox = ListBox(EBill, "JBillExportBox");
    FJBillExportPartBox = NumberBox(EBill, "JBillExportPartBox");
    FJBillPartNarrativeAssignmentBox = ListBox(EBill, "JBillPartNarrativeAssignmentBox");
    EForm->addRow(QStringLiteral("Electronic Bills"), FJBillExportBox);
    EForm->addRow(QStringLiteral("Export Part"), FJBillExportPartBox);
    EForm->addRow(QStringLiteral("Use Part Narratives"), FJBillPartNarrativeAssignmentBox);

    QGroupBox* Breakdown = Group(QStringLiteral("Breakdowns"), "BreakdownPanel");
    FBreakdownPanel = Breakdown;
    auto* BForm = new QFormLayout(Breakdown);
    FBreakdownExportBox = ListBox(Breakdown, "BreakdownExportBox");
    FBreakdownExportPartBox = NumberBox(Breakdown, "BreakdownExportPartBox");
    FFRCExportBox = ListBox(Breakdown, "FRCExportBox");
    BForm->addRow(QStringLiteral("Breakdowns"), FBreakdownExportBox);
    BForm->addRow(QStringLiteral("Export Part"), FBreakdownExportPartBox);
    BForm->addRow(QStringLiteral("Fixed Recoverable Costs"), FFRCExportBox);

    QGroupBox* LA = Group(QStringLiteral("Legal Aid"), "LAPanel");
    FLAPanel = LA;
    auto* LForm = new QFormLayout(LA);
    FCLAIM1ExportBox = ListBox(LA, "CLAIM1ExportBox");
    FCLAIM1ExportPartBox = NumberBox(LA, "CLAIM1ExportPartBox");
    FCLAIM1PartNarrativeAssignmentBox = ListBox(LA, "CLAIM1PartNarrativeAssignmentBox");
    FCasePlanExportBox = ListBox(LA, "CasePlanExportBox");
    FCasePlanExportPartBox = NumberBox(LA, "CasePlanExportPartBox");
    FCasePlanPartBox = ListBox(LA, "CasePlanPartBox");
    FCasePlanDefaultCategoryBox = ListBox(LA, "CasePlanDefaultCategoryBox");
    FCasePlanPartNarrativeAssignmentBox = ListBox(LA, "CasePlanPartNarrativeAssignmentBox");
    FCasePlanIncludeHearingsBox =
        CheckBox(QStringLiteral("Include hearings in list of hearings"), LA, "CasePlanIncludeHearingsBox");
    LForm->addRow(QStringLiteral("CLAIM1 / CLAIM1A"), FCLAIM1ExportBox);
    LForm->addRow(QStringLiteral("Export Part"), FCLAIM1ExportPartBox);
    LForm->addRow(QStringLiteral("Use Part Narratives"), FCLAIM1PartNarrativeAssignmentBox);
    LForm->addRow(QStringLiteral("Case Plans"), FCasePlanExportBox);
    LForm->addRow(QStringLiteral("Export Part"), FCasePlanExportPartBox);
    LForm->addRow(QStringLiteral("Part Type"), FCasePlanPartBox);
    LForm->addRow(QStringLiteral("Default Category"), FCasePlanDefaultCategoryBox);
    LForm->addRow(QStringLiteral("Use Part Narratives"), FCasePlanPartNarrativeAssignmentBox);
    LForm->addRow(FCasePlanIncludeHearingsBox);
    Main->addStretch(1);

    using S = TPartExportSettings;
    // Wraps a getter and setter of TExportType as functions on int, so that fields of different
    // enum types fit in one table. The cast makes the list index and the enum value the same
    // number; the order of the items must therefore match the order of the enum.
    const auto Kind = [](TExportType (S::*Get)() const, void (S::*Set)(TExportType)) {
        return std::pair{std::function<int(const S*)>([Get](const S* X) { return static_cast<int>((X->*Get)()); }),
                         std::function<void(S*, int)>(
                             [Set](S* X, int V) { (X->*Set)(static_cast<TExportType>(V)); })};
    };
    // The counterpart of Kind for the narrative enum; here too an item's index is the stored
    // value.
    const auto Narrative = [](TPartNarrativeAssignment (S::*Get)() const, void (S::*Set)(TPartNarrativeAssignment)) {
        return std::pair{std::function<int(const S*)>([Get](const S* X) { return static_cast<int>((X->*Get)()); }),
                         std::function<void(S*, int)>(
                             [Set](S* X, int V) { (X->*Set)(static_cast<TPartNarrativeAssignment>(V)); })};
    };
    const auto Number = [](int32_t (S::*Get)() const, void (S::*Set)(int32_t)) {
        return std::pair{std::function<int(const S*)>([Get](const S* X) { return (X->*Get)(); }),
                         std::function<void(S*, int)>([Set](S* X, int V) { (X->*Set)(V); })};
    };
    // -1 is a placeholder until FormShow puts the parts' common value there.
    const auto AddIndex = [this](QComboBox* Box, auto Access) {
        FIndexFields.append({Box, -1, Access.first, Access.second});
    };
    // KindBox is the combo that decides whether the number counts. It is stored with the field so
    // that WriteChanges can tell when a part has just become a "Specific Part".
    const auto AddNumber = [this](QSpinBox* Box, QComboBox* KindBox, auto Access) {
        FNumberFields.append({Box, KindBox, 0, -1, Access.first, Access.second});
    };
    AddIndex(FBillExportBox, Kind(&S::BillExport, &S::SetBillExport));
    AddNumber(FBillExportPartBox, FBillExportBox, Number(&S::BillExportPart, &S::SetBillExportPart));
    AddIndex(FBillPartNarrativeAssignmentBox,
             Narrative(&S::BillPartNarrativeAssignment, &S::SetBillPartNarrativeAssignment));
    AddIndex(FBreakdownExportBox, Kind(&S::BreakdownExport, &S::SetBreakdownExport));
    AddNumber(FBreakdownExportPartBox, FBreakdownExportBox, Number(&S::BreakdownExportPart, &S::SetBreakdownExportPart));
    AddIndex(FFRCExportBox, Kind(&S::FRCExport, &S::SetFRCExport));
    AddIndex(FCLAIM1ExportBox, Kind(&S::CLAIM1Export, &S::SetCLAIM1Export));
    AddNumber(FCLAIM1ExportPartBox, FCLAIM1ExportBox, Number(&S::CLAIM1ExportPart, &S::SetCLAIM1ExportPart));
    AddIndex(FCLAIM1PartNarrativeAssignmentBox,
             Narrative(&S::CLAIM1PartNarrativeAssignment, &S::SetCLAIM1PartNarrativeAssignment));
    AddIndex(FCasePlanExportBox, Kind(&S::CasePlanExport, &S::SetCasePlanExport));
    AddNumber(FCasePlanExportPartBox, FCasePlanExportBox, Number(&S::CasePlanExportPart, &S::SetCasePlanExportPart));
    // Written out by hand because its enum type fits neither Kind nor Narrative.
    FIndexFields.append({FCasePlanPartBox, -1, [](const S* X) { return static_cast<int>(X->CasePlanPart()); },
                         [](S* X, int V) { X->SetCasePlanPart(static_cast<TCasePlanPartType>(V)); }});
    AddIndex(FCasePlanPartNarrativeAssignmentBox,
             Narrative(&S::CasePlanPartNarrativeAssignment, &S::SetCasePlanPartNarrativeAssignment));
    AddIndex(FJBillExportBox, Kind(&S::JBillExport, &S::SetJBillExport));
    AddNumber(FJBillExportPartBox, FJBillExportBox, Number(&S::JBillExportPart, &S::SetJBillExportPart));
    AddIndex(FJBillPartNarrativeAssignmentBox,
             Narrative(&S::JBillPartNarrativeAssignment, &S::SetJBillPartNarrativeAssignment));

    // A change in any of the kind boxes works out all the rules again. Qt also sends this signal
    // for changes made by code, which is why FormShow blocks signals while it fills the boxes.
    for (QComboBox* Box : {FBillExportBox, FBreakdownExportBox, FFRCExportBox, FCLAIM1ExportBox, FCasePlanExportBox,
                           FJBillExportBox})
        connect(Box, &QComboBox::currentIndexChanged, this, [this] { ApplyEnablingRules(); });
    connect(FCasePlanPartBox, &QComboBox::currentIndexChanged, this, [this] { CasePlanPartBoxChange(); });
    // Also fires when FormShow sets a value that differs from the one in the box, not only when
    // the user edits it.
    connect(FCasePlanExportPartBox, &QSpinBox::valueChanged, this, [this] { CasePlanExportPartBoxChange(); });
}

QList<TPart*> TPartExportOptionsForm::Parts() const
{
    return kr::ItemsOf<TPart>(ObList());
}

// The order matters: the lists come before the selections, the selections before the number boxes
// (which read the kind boxes), and the enabling rules after both. The values remembered on the way
// are what WriteChanges compares with.
void TPartExportOptionsForm::FormShow()
{
    SetCommonName(QStringLiteral("Part Export Options Window"));
    TkrEditWindow::FormShow();
    // Until this is cleared, CasePlanPartBoxChange returns at once, so filling the window cannot
    // replace the stored hearings flag with the one implied by the part type.
    FUpdating = true;
    const QList<TPart*> P = Parts();
    const QStringList Kinds = kr::GetExportPartNames(false);
    const QStringList Narratives = kr::GetPartNarrativeTypes(true, true);
    QStringList PlanParts;
    TCommandHub::GetCasePlanPartNames(PlanParts);
    QStringList Categories;
    // Without a hub the category lists hold only "None".
    if (TCommandHub* Hub = InstalledHub())
        Hub->GetCategories(Categories);
    // Must stay at the front: CategoryIndex answers 0 for "None" without searching the list.
    Categories.prepend(QStringLiteral("None"));
    // Adding items to an empty combo selects the first one and sends a change signal. The blocker
    // silences that, and the selection is set properly further down.
    const auto Fill = [](QComboBox* Box, const QStringList& Items) {
        const QSignalBlocker Blocker(Box);
        Box->clear();
        Box->addItems(Items);
    };
    for (QComboBox* Box : {FBillExportBox, FBreakdownExportBox, FCLAIM1ExportBox, FCasePlanExportBox, FJBillExportBox})
        Fill(Box, Kinds);
    Fill(FFRCExportBox, kr::GetExportPartNames(true));
    Fill(FBillPartNarrativeAssignmentBox, Narratives);
    // Only the first three choices are offered here, and four in the two boxes below. Cutting from
    // the end keeps the remaining indexes equal to the enum values; dropping an item from the
    // middle would shift them.
    Fill(FJBillPartNarrativeAssignmentBox, Narratives.mid(0, 3));
    Fill(FCLAIM1PartNarrativeAssignmentBox, Narratives.mid(0, 4));
    Fill(FCasePlanPartNarrativeAssignmentBox, Narratives.mid(0, 4));
    Fill(FCasePlanPartBox, PlanParts);
    Fill(FBillDefaultCategoryBox, Categories);
    Fill(FCasePlanDefaultCategoryBox, Categories);

    for (TIndexField& Field : FIndexFields) {
        // -1 is the fallback when there is no common value, and it shows as a blank box.
        Field.Shown = kr::Common(P, [&Field](TPart* X) { return Field.Get(SettingsOf(X)); }, -1);
        const QSignalBlocker Blocker(Field.Box);
        // A stored value beyond a shortened list selects nothing. For example, 3 in the three-item
        // electronic bill list gives index -1 while Shown stays 3; WriteChanges skips negative
        // indexes, so the stored 3 survives an OK.
        Field.Box->setCurrentIndex(Field.Shown);
    }
    // An empty text as fallback turns into index -1 in CategoryIndex, so parts with different
    // categories show a blank box.
    FBillDefaultCategory = kr::Common(P, [](TPart* X) { return SettingsOf(X)->BillDefaultCategory(); }, QString());
    FCasePlanDefaultCategory =
        kr::Common(P, [](TPart* X) { return SettingsOf(X)->CasePlanDefaultCategory(); }, QString());
    FBillDefaultCategoryBox->setCurrentIndex(CategoryIndex(Categories, FBillDefaultCategory));
    FCasePlanDefaultCategoryBox->setCurrentIndex(CategoryIndex(Categories, FCasePlanDefaultCategory));
    // Kept as a check state, not a bool, so that a mixed box left alone compares equal later and
    // no part is written.
    FCasePlanIncludeHearings = kr::CommonCheck(P, [](TPart* X) { return SettingsOf(X)->CasePlanIncludeHearings(); });
    FBillCLSSchedule = kr::CommonCheck(P, [](TPart* X) { return SettingsOf(X)->BillCLSSchedule(); });
    kr::SetCheckShown(FCasePlanIncludeHearingsBox, FCasePlanIncludeHearings);
    kr::SetCheckShown(FBillCLSScheduleBox, FBillCLSSchedule);
    FUpdating = false;
    // The number boxes last: filling the case-plan number aligns the
    // case-plan part types of the bill at once.
    for (TNumberField& Field : FNumberFields) {
        // Shown keeps the 0 that stands for no number or no common number, although the box cannot
        // display it.
        Field.Shown = qMax(0, kr::Common(P, [&Field](TPart* X) { return Field.Get(SettingsOf(X)); }, 0));
        // Read from the box, so the kind boxes must have been filled by now. WriteChanges compares
        // this with the kind at OK time.
        Field.KindShown = Field.KindBox->currentIndex();
        // A stored 0 appears as 1 and a stored 5 as 5. The 1 is for display only and does not
        // count as a change by itself.
        Field.Box->setValue(qMax(1, Field.Shown));
    }
    // Needed besides the signal: setValue sends none when the value stays the same, such as a box
    // that already stands at 1 and is set to 1 again.
    CasePlanExportPartBoxChange();
    // The kind boxes were filled with their signals blocked, so the rules have not yet run for the
    // values now shown.
    ApplyEnablingRules();

    // A hidden group is still filled above, so its boxes equal their baselines and WriteChanges
    // leaves those settings alone.
    FEBillPanel->setVisible(IP() || COP());
    FBreakdownPanel->setVisible(IP() || COP() || Crim());
    FLAPanel->setVisible(CLS());
    FBillCLSScheduleBox->setVisible(CLS() && IP());
    // Comes after the groups are hidden, so that the height is fitted to what remains visible.
    kr::FitHeightToContents(this);
    FBillExportBox->setFocus(Qt::OtherFocusReason);
}

// A part number can be edited only for a specific part; the categories, narratives and case plan
// details only when the part is exported, either to the next available part or to a specific one.
// A blank kind box disables all that depends on it. Disabling clears nothing, and WriteChanges
// compares values without asking whether a box is enabled.
void TPartExportOptionsForm::ApplyEnablingRules()
{
    const auto Specific = [](QComboBox* Box) { return Box->currentIndex() == etSpecificPart; };
    const auto Exported = [](QComboBox* Box) {
        return Box->currentIndex() == etNextAvailablePart || Box->currentIndex() == etSpecificPart;
    };
    FBillExportPartBox->setEnabled(Specific(FBillExportBox));
    FBillDefaultCategoryBox->setEnabled(Exported(FBillExportBox));
    FBillPartNarrativeAssignmentBox->setEnabled(Exported(FBillExportBox));
    FBreakdownExportPartBox->setEnabled(Specific(FBreakdownExportBox));
    FCLAIM1ExportPartBox->setEnabled(Specific(FCLAIM1ExportBox));
    FCLAIM1PartNarrativeAssignmentBox->setEnabled(Exported(FCLAIM1ExportBox));
    FCasePlanExportPartBox->setEnabled(Specific(FCasePlanExportBox));
    for (QWidget* W : QList<QWidget*>{FCasePlanPartBox, FCasePlanDefaultCategoryBox, FCasePlanIncludeHearingsBox,
                                      FCasePlanPartNarrativeAssignmentBox})
        W->setEnabled(Exported(FCasePlanExportBox));
    FJBillExportPartBox->setEnabled(Specific(FJBillExportBox));
    FJBillPartNarrativeAssignmentBox->setEnabled(Exported(FJBillExportBox));
}

// Suggests the hearings tick that goes with the chosen part type: ticked for cppPreCasePlan and
// cppPostCasePlanDone, cleared for the rest. It replaces whatever the box held, but the user may
// still change it before OK.
void TPartExportOptionsForm::CasePlanPartBoxChange()
{
    if (FUpdating)
        return;
    const int Type = FCasePlanPartBox->currentIndex();
    kr::SetCheckShown(FCasePlanIncludeHearingsBox,
                      Type == cppPreCasePlan || Type == cppPostCasePlanDone ? Qt::Checked : Qt::Unchecked);
}

// Works from the number and type stored on the first part, not from what the boxes show. It acts
// on the bill straight away, without waiting for OK.
void TPartExportOptionsForm::CasePlanExportPartBoxChange()
{
    const QList<TPart*> P = Parts();
    // first() below needs at least one element.
    if (P.isEmpty())
        return;
    TPartExportSettings* First = SettingsOf(P.first());
    // A part with no owning bill is passed over silently.
    if (auto* Bill = dynamic_cast<TBill*>(P.first()->FindOwner(u"TBill")))
        Bill->UpdateCasePlanParts(First->CasePlanExportPart(), First->CasePlanPart());
}

// Compares every control with its baseline for each part, so parts that differ keep their own
// values wherever the user touched nothing. Blank combos are never written.
void TPartExportOptionsForm::WriteChanges()
{
    for (TPart* X : Parts()) {
        TPartExportSettings* S = SettingsOf(X);
        // The kinds first: a number box then knows what this OK makes of
        // its part.
        for (const TIndexField& Field : FIndexFields)
            if (Field.Box->currentIndex() != Field.Shown && Field.Box->currentIndex() >= 0)
                Field.Set(S, Field.Box->currentIndex());
        for (const TNumberField& Field : FNumberFields) {
            // A number box writes when the user changed it; untouched, it
            // gives 1 only to a part this OK makes "Specific Part" whose
            // number is 0, so a part exported elsewhere keeps its number.
            const bool Changed = Field.Box->value() != qMax(1, Field.Shown);
            const bool NewlySpecific =
                Field.KindBox->currentIndex() == etSpecificPart && Field.KindShown != etSpecificPart;
            // Example: two parts store 0 and 4, so the box shows 1. If the user picks "Specific
            // Part" and leaves the number alone, the first part gets 1 and the second keeps 4. If
            // the user types 6, both get 6.
            if (Changed || (NewlySpecific && Field.Get(S) == 0))
                Field.Set(S, Field.Box->value());
        }
        // The index test keeps a blank box from overwriting categories that differ between parts.
        // Choosing the first item stores the text "None", not an empty one.
        if (kr::ShownListText(FBillDefaultCategoryBox) != FBillDefaultCategory &&
            FBillDefaultCategoryBox->currentIndex() >= 0)
            S->SetBillDefaultCategory(FBillDefaultCategoryBox->currentText());
        if (kr::ShownListText(FCasePlanDefaultCategoryBox) != FCasePlanDefaultCategory &&
            FCasePlanDefaultCategoryBox->currentIndex() >= 0)
            S->SetCasePlanDefaultCategory(FCasePlanDefaultCategoryBox->currentText());
        if (FCasePlanIncludeHearingsBox->checkState() != FCasePlanIncludeHearings)
            S->SetCasePlanIncludeHearings(FCasePlanIncludeHearingsBox->isChecked());
        if (FBillCLSScheduleBox->checkState() != FBillCLSSchedule)
            S->SetBillCLSSchedule(FBillCLSScheduleBox->isChecked());
    }
}

// TEditPartEventsForm -----------------------------------------------------------------

namespace {

// Position 0, 1 or 2 means the same row in these three arrays, in FNet and FVat, and in the
// switches of AmountText and SetAmountText. A new order has to be made in all of them.
const char* const AmountLabels[3] = {"Previous Solicitor Profit Costs", "Previous Solicitor Disbursements",
                                     "Previous Solicitor Counsel Fees"};
const char* const NetNames[3] = {"PrevSolProfitBox", "PrevSolDisbsBox", "PrevSolCounselBox"};
const char* const VatNames[3] = {"PrevSolProfitVatBox", "PrevSolDisbsVatBox", "PrevSolCounselVatBox"};

// The net amount (or its VAT) of row Row: profit, disbursements, counsel.
QString AmountText(const TPart* X, int Row, bool Vat)
{
    // Row 2 is handled by default, so any other number would also reach the counsel amounts;
    // callers keep to 0 to 2.
    switch (Row) {
    case 0: return Vat ? X->PrevSolProfitVatStr() : X->PrevSolProfitStr();
    case 1: return Vat ? X->PrevSolDisbsVatStr() : X->PrevSolDisbsStr();
    default: return Vat ? X->PrevSolCounselVatStr() : X->PrevSolCounselStr();
    }
}

// Mirror of AmountText: a text read for a row and column goes back through the matching setter.
void SetAmountText(TPart* X, int Row, bool Vat, const QString& Text)
{
    switch (Row) {
    case 0: Vat ? X->SetPrevSolProfitVatStr(Text) : X->SetPrevSolProfitStr(Text); break;
    case 1: Vat ? X->SetPrevSolDisbsVatStr(Text) : X->SetPrevSolDisbsStr(Text); break;
    default: Vat ? X->SetPrevSolCounselVatStr(Text) : X->SetPrevSolCounselStr(Text); break;
    }
}

// "Events" appears twice: index 2 is the solicitor's flag and index 4 counsel's. The index, not
// the caption, identifies a flag here and in Flag and SetFlag.
const char* const FlagCaptions[5] = {"Profit Costs", "Fixed Fee", "Events", "FAS", "Events"};
const char* const FlagNames[5] = {"PrevSolProfitCostsBox", "PrevSolFixedFeeBox", "PrevSolEventsBox",
                                  "PrevSolCounselFASBox", "PrevSolCounselEventsBox"};

bool Flag(const TPart* X, int Index)
{
    switch (Index) {
    case 0: return X->PrevSolProfitCosts();
    case 1: return X->PrevSolFixedFee();
    case 2: return X->PrevSolEvents();
    case 3: return X->PrevSolCounselFAS();
    default: return X->PrevSolCounselEvents();
    }
}

// The cases must stay in step with Flag, or a tick would be read from one flag and saved to
// another.
void SetFlag(TPart* X, int Index, bool Value)
{
    switch (Index) {
    case 0: X->SetPrevSolProfitCosts(Value); break;
    case 1: X->SetPrevSolFixedFee(Value); break;
    case 2: X->SetPrevSolEvents(Value); break;
    case 3: X->SetPrevSolCounselFAS(Value); break;
    default: X->SetPrevSolCounselEvents(Value); break;
    }
}

} // namespace

// Lays out a grid with the headings in row 0, the three amounts in rows 1 to 3 and the five flags
// in row 4.
TEditPartEventsForm::TEditPartEventsForm(QWidget* Parent) : TkrEditWindow(Parent)
{
    SetWindowType(wtPartEventsOptions);
    SetListDataType(dtParts);
    QWidget* C = ClientArea();
    auto* Grid = new QGridLayout(C);
    Grid->addWidget(new QLabel(QStringLiteral("Net"), C), 0, 1);
    Grid->addWidget(new QLabel(QStringLiteral("VAT"), C), 0, 2);
    for (int I = 0; I < 3; ++I) {
        Grid->addWidget(new QLabel(QString::fromLatin1(AmountLabels[I]), C), I + 1, 0);
        FNet[I] = new QLineEdit(C);
        FNet[I]->setObjectName(QString::fromLatin1(NetNames[I]));
        FVat[I] = new QLineEdit(C);
        FVat[I]->setObjectName(QString::fromLatin1(VatNames[I]));
        Grid->addWidget(FNet[I], I + 1, 1);
        Grid->addWidget(FVat[I], I + 1, 2);
    }
    auto* Flags = new QHBoxLayout;
    for (int I = 0; I < 5; ++I) {
        FFlags[I] = CheckBox(QString::fromLatin1(FlagCaptions[I]), C, FlagNames[I]);
        Flags->addWidget(FFlags[I]);
    }
    // The last four numbers are row 4, column 0, one row high and three columns wide, so the flags
    // do not affect the widths of the amount columns one by one.
    Grid->addLayout(Flags, 4, 0, 1, 3);
    // Enter works out VAT here; it never closes the window.
    OKBtn()->setDefault(false);
}

void TEditPartEventsForm::FormShow()
{
    SetCommonName(QStringLiteral("Part Events Options Window"));
    SetListDataType(dtParts);
    TkrEditWindow::FormShow();
    const QList<TPart*> P = kr::ItemsOf<TPart>(ObList());
    for (int I = 0; I < 3; ++I) {
        // An amount the parts do not share falls back to an empty text. WriteChanges later asks
        // AmountBoxShown for the baseline of the same box.
        SetAmountBox(FNet[I], kr::Common(P, [I](TPart* X) { return AmountText(X, I, false); }, QString()));
        SetAmountBox(FVat[I], kr::Common(P, [I](TPart* X) { return AmountText(X, I, true); }, QString()));
    }
    for (int I = 0; I < 5; ++I) {
        FFlagShown[I] = kr::CommonCheck(P, [I](TPart* X) { return Flag(X, I); });
        kr::SetCheckShown(FFlags[I], FFlagShown[I]);
    }
    FNet[0]->setFocus(Qt::OtherFocusReason);
}

// Gives Enter its meaning in an amount box, after the base class has had first call on the key.
// Only the boxes change here; the part is written in WriteChanges.
bool TEditPartEventsForm::FormShortCut(int& Key, int ShiftState)
{
    if (TkrEditWindow::FormShortCut(Key, ShiftState))
        return true;
    // The calculation needs the VAT object of one particular part, so with several parts in the
    // list Enter works out nothing.
    if (Key != kr::vkReturn || ObList().size() != 1)
        return false;
    auto* Part = dynamic_cast<TPart*>(ObList().first());
    if (!Part)
        return false;
    QWidget* Focused = focusWidget();
    for (int I = 0; I < 3; ++I) {
        if (Focused == FNet[I]) {
            QString Net, Vat;
            // Enter in a net box replaces both boxes of the row with the net and VAT texts that
            // come back. An empty box is passed as "0", and if no net comes back, both boxes show
            // 0.00.
            Part->VAT()->SplitVatStr(FNet[I]->text().isEmpty() ? QStringLiteral("0") : FNet[I]->text(), Net, Vat);
            if (Net.isEmpty()) {
                Net = QStringLiteral("0.00");
                Vat = QStringLiteral("0.00");
            }
            FNet[I]->setText(Net);
            FVat[I]->setText(Vat);
        } else if (Focused == FVat[I]) {
            // Enter in a VAT box works from the net beside it and overwrites whatever the VAT box
            // held.
            FVat[I]->setText(Part->VAT()->VatOnStr(FNet[I]->text()));
        }
    }
    // Returned even after a calculation, so the key is not reported as handled here.
    return false;
}

// Stores the edited amounts and flags part by part, then offers to mark parts with previous
// solicitor amounts as such in the case plan settings.
void TEditPartEventsForm::WriteChanges()
{
    const QList<TPart*> P = kr::ItemsOf<TPart>(ObList());
    // Declared outside the loop so that the question comes up at most once and its answer holds
    // for the remaining parts.
    bool Asked = false;
    bool Yes = false;
    for (TPart* X : P) {
        for (int I = 0; I < 3; ++I)
            if (FNet[I]->text() != AmountBoxShown(FNet[I]))
                SetAmountText(X, I, false, FNet[I]->text());
        // A separate pass after the net amounts, so an edited VAT text is the last thing written
        // to its row.
        for (int I = 0; I < 3; ++I)
            if (FVat[I]->text() != AmountBoxShown(FVat[I]))
                SetAmountText(X, I, true, FVat[I]->text());
        for (int I = 0; I < 5; ++I)
            if (FFlags[I]->checkState() != FFlagShown[I])
                SetFlag(X, I, FFlags[I]->isChecked());
        TPartExportSettings* S = SettingsOf(X);
        // Read back from the part after the writes above, so amounts entered just now count as
        // well as older ones. VAT and the flags play no part in this test.
        const bool HasAmounts = !X->PrevSolProfit().IsZero() || !X->PrevSolDisbs().IsZero() ||
                                !X->PrevSolCounsel().IsZero();
        // Example with three parts: one without amounts and one already set to cppEventsPrevSol
        // are skipped, and the third brings up the question. On Yes only that third part is
        // changed.
        if (!HasAmounts || S->CasePlanPart() == cppEventsPrevSol)
            continue;
        if (!Asked) {
            Asked = true;
            // The wording follows the number of parts in the window, not the number that qualify.
            Yes = Prompt().Ask(QStringLiteral("Do you want to set ") +
                                   (P.size() == 1 ? QStringLiteral("this part") : QStringLiteral("these parts")) +
                                   QStringLiteral(" to apply to Previous Solicitors Costs?"),
                               TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No},
                               TPromptAnswer::Yes) == TPromptAnswer::Yes;
        }
        if (Yes)
            S->SetCasePlanPart(cppEventsPrevSol);
    }
}

namespace kr {

// The openers leave the data type they are handed unnamed and pass dtParts, so both windows work
// on parts whatever the caller states.
void RegisterPartSubWindows(TCommandHub& Hub)
{
    Hub.RegisterListOpener(wtPartExportOptions, [](const QList<TkrObj*>& Objects, TkrDataType) {
        return ExecEditWindow<TPartExportOptionsForm>(Objects, dtParts);
    });
    Hub.RegisterListOpener(wtPartEventsOptions, [](const QList<TkrObj*>& Objects, TkrDataType) {
        return ExecEditWindow<TEditPartEventsForm>(Objects, dtParts);
    });
}

} // namespace kr
