#include "windows/editors/work/splitpending.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/timeentry.h"
#include "core/framework/virtualkeys.h"
#include "core/model/party.h"
#include "core/model/work.h"
#include "core/model/workhub.h"
#include "reference/codetables/laactivities.h"
#include "windows/base/kreditwindow.h"
#include "windows/editors/items/editorcontrols.h"
#include "windows/editors/items/recordedit.h"
#include "windows/editors/pendingwork.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

TSplitHost::~TSplitHost() = default;

namespace {

const QString Unassigned = QStringLiteral("unassigned");
constexpr int ShareRole = Qt::UserRole;
constexpr int ObjectRole = Qt::UserRole + 1;

// Halves to even, for a quotient of non-negative or negative numbers.
int64_t DivideHalfEven(__int128 N, __int128 D)
{
    if (D < 0) {
        N = -N;
        D = -D;
    }
    __int128 Q = N / D;
    __int128 R = N % D;
    if (R < 0) {
        R += D;
        --Q;
    }
    if (2 * R > D || (2 * R == D && (Q & 1)))
        ++Q;
    return static_cast<int64_t>(Q);
}

int64_t FloorDivide(__int128 N, __int128 D)
{
    __int128 Q = N / D;
    if ((N % D != 0) && ((N < 0) != (D < 0)))
        --Q;
    return static_cast<int64_t>(Q);
}

QString PenceText(int64_t Pence)
{
    return MoneyToCurrencyStr(Currency::FromRaw(Pence * 100));
}

} // namespace

namespace kr {

int64_t PercentageShare(int64_t Whole, int64_t Percent100)
{
    return FloorDivide(static_cast<__int128>(Whole) * Percent100, 10000);
}

Currency PercentageVatShare(Currency WholeVat, int64_t Percent100)
{
    const int64_t Pence = FloorDivide(static_cast<__int128>(WholeVat.Raw()) * Percent100, static_cast<__int128>(10000) * 100);
    return Currency::FromPence(Pence);
}

int64_t RoundedRatio(int64_t Value, int64_t Scale, int64_t Whole)
{
    if (Whole <= 0)
        return 0;
    return DivideHalfEven(static_cast<__int128>(Value) * Scale, Whole);
}

QString SplitShareText(int64_t Share, bool Percent, bool IsAtt, bool Units)
{
    if (Percent)
        return QStringLiteral("%1.%2 %").arg(Share / 100).arg(Share % 100, 2, 10, QLatin1Char('0'));
    if (!IsAtt)
        return PenceText(Share);
    if (Units)
        return QString::number(Share);
    return UnitsToHMM(static_cast<int32_t>(Share));
}

void FillProposedPartBox(QComboBox* Box)
{
    const QSignalBlocker Block(Box);
    Box->clear();
    Box->addItem(Unassigned, 0);
    if (TBill* Bill = Current->Bill())
        for (int I = 0; I < Bill->Parts()->Count(); ++I)
            if (auto* Part = dynamic_cast<TPart*>(Bill->Parts()->GetItem(I)))
                Box->addItem(Part->DescriptionWithPartNo(), static_cast<int>(Part->krID()));
}

void FillProposedPartyBox(QComboBox* Box)
{
    const QSignalBlocker Block(Box);
    Box->clear();
    Box->addItem(Unassigned, 0);
    if (TBill* Bill = Current->Bill())
        for (int I = 0; I < Bill->Parties()->Count(); ++I)
            if (auto* Party = dynamic_cast<TParty*>(Bill->Parties()->GetItem(I)))
                Box->addItem(Party->Description(), static_cast<int>(Party->krID()));
}

void FillProposedLocationBox(QComboBox* Box, bool Attendances)
{
    const QSignalBlocker Block(Box);
    Box->clear();
    Box->addItem(Unassigned, static_cast<int>(dtFiles));
    for (const TCommandHub::TLocation& L :
         Attendances ? TCommandHub::GetAttsLocations() : TCommandHub::GetDisbsLocations())
        Box->addItem(L.Name, static_cast<int>(L.DataType));
}

void SelectProposedID(QComboBox* Box, int32_t ID)
{
    int Index = -1;
    if (ID == 0)
        Index = 0;
    else if (ID > 0)
        for (int I = 1; I < Box->count(); ++I)
            if (Box->itemData(I).toInt() == ID) {
                Index = I;
                break;
            }
    Box->setCurrentIndex(Index);
    if (Index < 0 && Box->isEditable())
        Box->setEditText(QString());
}

void SelectProposedLocation(QComboBox* Box, const QString& Text)
{
    int Index = -1;
    if (Text.isEmpty())
        Index = 0;
    else if (Text != QLatin1String("X"))
        Index = Box->findText(Text, Qt::MatchFixedString);
    Box->setCurrentIndex(Index);
    if (Index < 0 && Box->isEditable())
        Box->setEditText(QString());
}

namespace {
int ChosenIndex(const QComboBox* Box)
{
    if (!Box->isEditable())
        return Box->currentIndex();
    // Only an entry of the list is a choice, whatever was typed.
    return Box->findText(Box->currentText(), Qt::MatchExactly);
}
} // namespace

int32_t ChosenProposedID(const QComboBox* Box)
{
    const int Index = ChosenIndex(Box);
    return Index < 0 ? -1 : Box->itemData(Index).toInt();
}

QString ChosenProposedLocation(const QComboBox* Box, bool* Chosen)
{
    const int Index = ChosenIndex(Box);
    if (Chosen)
        *Chosen = Index >= 0;
    return Index <= 0 ? QString() : Box->itemText(Index);
}

} // namespace kr

// The split dialog ---------------------------------------------------------------------------

TSplitPendingForm::TSplitPendingForm(QWidget* Parent) : TkrModal(Parent)
{
    setMinimumWidth(420);
    QWidget* C = ClientArea();
    auto* G = new QGridLayout(C);
    FOrigLbl = new QLabel(C);
    FOrigLbl->setObjectName(QStringLiteral("OrigLbl"));
    G->addWidget(FOrigLbl, 0, 0, 1, 3);
    FDescriptionBox = kr::NamedLine(C, "DescriptionBox");
    G->addWidget(new QLabel(QStringLiteral("Description"), C), 1, 0);
    G->addWidget(FDescriptionBox, 1, 1, 1, 2);
    FTimeAmtLabel = new QLabel(C);
    FTimeAmtBox = kr::NamedLine(C, "TimeAmtBox");
    FPercentLabel = new QLabel(QStringLiteral("%"), C);
    G->addWidget(FTimeAmtLabel, 2, 0);
    G->addWidget(FTimeAmtBox, 2, 1);
    G->addWidget(FPercentLabel, 2, 2);
    FVatLabel = new QLabel(QStringLiteral("VAT"), C);
    FVatBox = kr::NamedLine(C, "VatBox");
    G->addWidget(FVatLabel, 3, 0);
    G->addWidget(FVatBox, 3, 1);
    FProposedPartBox = kr::NamedCombo(C, "ProposedPartBox", false);
    FProposedLocationBox = kr::NamedCombo(C, "ProposedLocationBox", false);
    FProposedPartyBox = kr::NamedCombo(C, "ProposedPartyBox", false);
    G->addWidget(new QLabel(QStringLiteral("Proposed Part"), C), 4, 0);
    G->addWidget(FProposedPartBox, 4, 1, 1, 2);
    G->addWidget(new QLabel(QStringLiteral("Proposed Location"), C), 5, 0);
    G->addWidget(FProposedLocationBox, 5, 1, 1, 2);
    G->addWidget(new QLabel(QStringLiteral("Proposed Party"), C), 6, 0);
    G->addWidget(FProposedPartyBox, 6, 1, 1, 2);
    FPhaseLabel = new QLabel(QStringLiteral("Phase"), C);
    FPhaseBox = kr::NamedCombo(C, "PhaseBox", false);
    FTaskLabel = new QLabel(QStringLiteral("Task"), C);
    FTaskBox = kr::NamedCombo(C, "TaskBox", true);
    FActivityLabel = new QLabel(QStringLiteral("Activity"), C);
    FActivityBox = kr::NamedCombo(C, "ActivityBox", true);
    FImpliedPhase = new QLabel(C);
    FImpliedPhase->setObjectName(QStringLiteral("lbImpliedPhase"));
    FImpliedPhase->setStyleSheet(QStringLiteral("color: blue"));
    FCodeLabel = new QLabel(QStringLiteral("LA Activity"), C);
    FCodeBox = kr::NamedCombo(C, "CodeBox", true);
    FClaim1Label = new QLabel(QStringLiteral("Claim1 Column"), C);
    FClaim1ColumnBox = kr::NamedCombo(C, "Claim1ColumnBox", false);
    G->addWidget(FPhaseLabel, 7, 0);
    G->addWidget(FPhaseBox, 7, 1, 1, 2);
    G->addWidget(FImpliedPhase, 8, 1, 1, 2);
    G->addWidget(FTaskLabel, 9, 0);
    G->addWidget(FTaskBox, 9, 1, 1, 2);
    G->addWidget(FActivityLabel, 10, 0);
    G->addWidget(FActivityBox, 10, 1, 1, 2);
    G->addWidget(FCodeLabel, 11, 0);
    G->addWidget(FCodeBox, 11, 1, 1, 2);
    G->addWidget(FClaim1Label, 12, 0);
    G->addWidget(FClaim1ColumnBox, 12, 1, 1, 2);
    G->setRowStretch(13, 1);
    connect(FPhaseBox, &QComboBox::currentIndexChanged, this, [this] { PhaseBoxChange(); });
    connect(FPhaseBox, &QComboBox::activated, this, [this] { PhaseBoxDropUp(); });
    connect(FTaskBox, &QComboBox::currentTextChanged, this, [this] { TaskBoxChange(); });
    connect(FTimeAmtBox, &QLineEdit::textChanged, this, [this] { TimeAmtBoxChange(); });
    connect(FVatBox, &QLineEdit::textChanged, this, [this] { TimeAmtBoxChange(); });
}

void TSplitPendingForm::FormShow()
{
    TkrModal::FormShow();
    FUpdating = true;
    InterpretUnits = Karvell->Options().InterpretUnits();
    const bool BudgetPhases = WorkUI->CurrentPTAMode() == 0;
    TCommandHub* Hub = InstalledHub();
    QStringList List;
    if (bIsAtt) {
        setWindowTitle(QStringLiteral("New Pending Attendance"));
        FActivityLabel->setText(QStringLiteral("Activity"));
        kr::FillProposedLocationBox(FProposedLocationBox, true);
        if (bUsePercent) {
            FOrigLbl->setText(bUnits ? QStringLiteral("Total Units = ") + QString::number(TotalTA)
                                     : QStringLiteral("Total Time = ") + UnitsToHMM(static_cast<int32_t>(TotalTA)));
            FTimeAmtLabel->setText(QStringLiteral("Percentage"));
        } else if (bUnits) {
            FOrigLbl->setText(QStringLiteral("Units Remaining = ") + QString::number(Remaining));
            FTimeAmtLabel->setText(QStringLiteral("Units"));
        } else {
            FOrigLbl->setText(QStringLiteral("Time Remaining = ") + UnitsToHMM(static_cast<int32_t>(Remaining)));
            FTimeAmtLabel->setText(QStringLiteral("Time"));
        }
        if (Hub)
            Hub->GetActivities(List);
    } else {
        setWindowTitle(QStringLiteral("New Pending Disbursement"));
        FActivityLabel->setText(QStringLiteral("Expense"));
        kr::FillProposedLocationBox(FProposedLocationBox, false);
        if (bUsePercent) {
            FOrigLbl->setText(QStringLiteral("Total Amount = ") + PenceText(TotalTA));
            FTimeAmtLabel->setText(QStringLiteral("Percentage"));
        } else {
            FOrigLbl->setText(QStringLiteral("Amount Remaining = ") + PenceText(Remaining));
            FTimeAmtLabel->setText(QStringLiteral("Amount ") + QChar(u'\u00A3'));
        }
        if (Hub)
            Hub->GetExpenses(List);
    }
    kr::FillShownList(FActivityBox, List, ActExp);
    const bool LA = bIsAtt && CLS();
    FCodeBox->setVisible(LA);
    FCodeLabel->setVisible(LA);
    FClaim1ColumnBox->setVisible(LA);
    FClaim1Label->setVisible(LA);
    FVatBox->setVisible(!bIsAtt && !bUsePercent);
    FVatLabel->setVisible(!bIsAtt && !bUsePercent);
    FPercentLabel->setVisible(bUsePercent);
    FPhaseBox->setVisible(IP());
    FPhaseLabel->setVisible(IP());
    const bool Codes = IP() && !BudgetPhases;
    FTaskBox->setVisible(Codes);
    FTaskLabel->setVisible(Codes);
    FActivityBox->setVisible(Codes);
    FActivityLabel->setVisible(Codes);
    FDescriptionBox->setText(Description);
    kr::SelectProposedLocation(FProposedLocationBox, ProposedLocation);
    if (ProposedLocation.isEmpty())
        FProposedLocationBox->setCurrentIndex(-1);
    kr::FillProposedPartBox(FProposedPartBox);
    FProposedPartBox->setCurrentIndex(-1);
    if (ProposedPartID > 0)
        kr::SelectProposedID(FProposedPartBox, ProposedPartID);
    kr::FillProposedPartyBox(FProposedPartyBox);
    FProposedPartyBox->setCurrentIndex(-1);
    if (ProposedPartyID > 0)
        kr::SelectProposedID(FProposedPartyBox, ProposedPartyID);
    if (IP()) {
        kr::FillPhaseBox(FPhaseBox, QString());
        FPhaseBox->setCurrentIndex(FPhaseBox->findText(Phase, Qt::MatchFixedString));
    }
    if (Codes) {
        RefreshTaskList();
        FTaskBox->setCurrentText(Task);
        UpdateImpliedPhase();
    }
    if (LA) {
        List.clear();
        GetLAActivityDescriptions(List);
        kr::FillShownList(FCodeBox, List, LAActivity);
        GetLAActivityGroups(List);
        kr::FillShownList(FClaim1ColumnBox, List, CLaim1Column);
    }
    FUpdating = false;
    TimeAmtBoxChange();
    FTimeAmtBox->setFocus(Qt::OtherFocusReason);
}

void TSplitPendingForm::TimeAmtBoxChange()
{
    OKBtn()->setEnabled(!FTimeAmtBox->text().trimmed().isEmpty());
}

void TSplitPendingForm::RefreshTaskList()
{
    if (!FTaskBox->isVisibleTo(this))
        return;
    kr::FillTaskBox(FTaskBox, GetPhaseID(), FTaskBox->currentText());
}

void TSplitPendingForm::UpdateImpliedPhase()
{
    QString Implied;
    if (WorkUI->CurrentPTAMode() != 0)
        Implied = TKRWork::GetImpliedPhaseStrFromTaskDesc(GetPhaseID(), FTaskBox->currentText());
    FImpliedPhase->setText(Implied.isEmpty() ? QString() : QStringLiteral("Implied Phase: ") + Implied);
    FImpliedPhase->setVisible(!Implied.isEmpty());
}

void TSplitPendingForm::PhaseBoxChange()
{
    if (FUpdating)
        return;
    RefreshTaskList();
    UpdateImpliedPhase();
}

void TSplitPendingForm::PhaseBoxDropUp() { PhaseBoxChange(); }

void TSplitPendingForm::TaskBoxChange()
{
    if (!FUpdating)
        UpdateImpliedPhase();
}

TPart* TSplitPendingForm::GetPart() const
{
    const int32_t ID = kr::ChosenProposedID(FProposedPartBox);
    TBill* Bill = Current->Bill();
    if (ID <= 0 || !Bill)
        return nullptr;
    for (int I = 0; I < Bill->Parts()->Count(); ++I)
        if (auto* Part = dynamic_cast<TPart*>(Bill->Parts()->GetItem(I)); Part && int32_t(Part->krID()) == ID)
            return Part;
    return nullptr;
}

TParty* TSplitPendingForm::GetParty() const
{
    const int32_t ID = kr::ChosenProposedID(FProposedPartyBox);
    TBill* Bill = Current->Bill();
    if (ID <= 0 || !Bill)
        return nullptr;
    for (int I = 0; I < Bill->Parties()->Count(); ++I)
        if (auto* Party = dynamic_cast<TParty*>(Bill->Parties()->GetItem(I)); Party && int32_t(Party->krID()) == ID)
            return Party;
    return nullptr;
}

QString TSplitPendingForm::GetLocation() const { return kr::ChosenProposedLocation(FProposedLocationBox); }

int TSplitPendingForm::GetPhaseID() const { return kr::PhaseBoxID(FPhaseBox); }

int64_t TSplitPendingForm::ReadShare()
{
    QString Text = FTimeAmtBox->text().trimmed();
    if (bUsePercent) {
        if (const qsizetype Sign = Text.indexOf(QLatin1Char('%')); Sign >= 0)
            Text.truncate(Sign);
        Currency Value;
        if (!Currency::TryParsePlain(QStringView(Text).trimmed(), Value)) {
            Prompt().ShowMessage(QStringLiteral("Percentage must be a number!"), TPromptKind::Warning);
            return 0;
        }
        const int64_t Share = DivideHalfEven(Value.Raw(), 100);
        if (Share >= Remaining) {
            Prompt().ShowMessage(QStringLiteral("Percentage is too large!"), TPromptKind::Warning);
            return 0;
        }
        return Share;
    }
    int64_t Share = 0;
    if (!bIsAtt) {
        Currency Pounds;
        if (!Currency::TryParsePlain(QStringView(StripCurrencyText(Text)).trimmed(), Pounds)) {
            Prompt().ShowMessage(QStringLiteral("Amount must be a number!"), TPromptKind::Warning);
            return 0;
        }
        Share = DivideHalfEven(Pounds.Raw(), 100);
    } else if (bUnits) {
        bool Ok = false;
        Share = Text.toLongLong(&Ok);
        if (!Ok) {
            Prompt().ShowMessage(QStringLiteral("Units must be a number!"), TPromptKind::Warning);
            return 0;
        }
    } else {
        int32_t Minutes = 0;
        TryStrToUnits(Text, InterpretUnits, 1, true, Minutes);
        Share = Minutes;
    }
    if (Share >= Remaining) {
        Prompt().ShowMessage(QStringLiteral("Value must be less than remaining!"), TPromptKind::Warning);
        return 0;
    }
    return Share;
}

void TSplitPendingForm::OKBtnClick()
{
    const int64_t Share = ReadShare();
    if (Share <= 0) {
        SetModalResult(mrNone);
        FTimeAmtBox->setFocus(Qt::OtherFocusReason);
        return;
    }
    TkrModal::OKBtnClick();
    TotalTA = Share;
    Description = FDescriptionBox->text();
}

bool TSplitPendingForm::FormShortCut(int& Key, int ShiftState)
{
    if (!bIsAtt && !bUsePercent && Key == kr::vkReturn && (ShiftState & (kr::ssShift | kr::ssRightShift))
        && !(ShiftState & kr::ssAlt))
        if (TCommandHub* Hub = InstalledHub()) {
            if (focusWidget() == FTimeAmtBox) {
                QString Net, Vat;
                if (Hub->SplitVat(FTimeAmtBox->text(), Net, Vat)) {
                    FTimeAmtBox->setText(Net);
                    FVatBox->setText(Vat);
                }
                return true;
            }
            if (focusWidget() == FVatBox) {
                FVatBox->setText(Hub->VatOn(FTimeAmtBox->text()));
                return true;
            }
        }
    return TkrModal::FormShortCut(Key, ShiftState);
}

// The split frame ---------------------------------------------------------------------------

TFrameSplit::TFrameSplit(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("FrameSplit"));
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    auto* Panel = new QWidget(this);
    Panel->setObjectName(QStringLiteral("plSplit"));
    auto* PL = new QVBoxLayout(Panel);
    FButtons = new QGroupBox(QStringLiteral("Split"), Panel);
    FButtons->setObjectName(QStringLiteral("gbButtons"));
    auto* BL = new QHBoxLayout(FButtons);
    FSplit = kr::NamedButton(FButtons, "btnSplit", QStringLiteral("Split"));
    FEdit = kr::NamedButton(FButtons, "btnEdit", QStringLiteral("Edit"));
    FDelete = kr::NamedButton(FButtons, "btnDelete", QStringLiteral("Delete"));
    FDelAll = kr::NamedButton(FButtons, "btnDelAll", QStringLiteral("Delete All"));
    FPercentBox = new QCheckBox(QStringLiteral("Split by %"), FButtons);
    FPercentBox->setObjectName(QStringLiteral("SplitPercentBox"));
    for (QWidget* W : std::initializer_list<QWidget*>{FSplit, FEdit, FDelete, FDelAll, FPercentBox})
        BL->addWidget(W);
    BL->addStretch();
    FList = new QTreeWidget(Panel);
    FList->setObjectName(QStringLiteral("lvSplit"));
    FList->setRootIsDecorated(false);
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->setHeaderLabels({QStringLiteral("Description"), QStringLiteral("Time")});
    FList->setColumnWidth(0, 150);
    FList->setColumnWidth(1, 65);
    PL->addWidget(FButtons);
    PL->addWidget(FList, 1);
    Layout->addWidget(Panel);
    connect(FSplit, &QPushButton::clicked, this, [this] { btnSplitEditClick(false); });
    connect(FEdit, &QPushButton::clicked, this, [this] { btnSplitEditClick(true); });
    connect(FDelete, &QPushButton::clicked, this, [this] { DelClick(); });
    connect(FDelAll, &QPushButton::clicked, this, [this] { DelAllClick(); });
    connect(FPercentBox, &QCheckBox::clicked, this, [this] { SplitPercentBoxClick(); });
    connect(FList, &QTreeWidget::itemDoubleClicked, this, [this] { lvSplitDblClick(); });
    connect(FList, &QTreeWidget::itemSelectionChanged, this, [this] { lvSplitSelectItem(); });
}

int TFrameSplit::Column(const QString& Caption) const
{
    QTreeWidgetItem* Header = FList->headerItem();
    for (int I = 0; I < FList->columnCount(); ++I)
        if (Header->text(I).compare(Caption, Qt::CaseInsensitive) == 0)
            return I;
    return -1;
}

int TFrameSplit::RowCount() const { return FList->topLevelItemCount(); }

QString TFrameSplit::CellText(int Row, const QString& Caption) const
{
    const int C = Column(Caption);
    QTreeWidgetItem* Item = FList->topLevelItem(Row);
    return C < 0 || !Item ? QString() : Item->text(C);
}

int64_t TFrameSplit::RowShare(int Row) const
{
    QTreeWidgetItem* Item = FList->topLevelItem(Row);
    return Item ? Item->data(0, ShareRole).toLongLong() : 0;
}

TSplitHost* TFrameSplit::Host() const { return dynamic_cast<TSplitHost*>(ParentWindow); }

void TFrameSplit::Initialise(bool bIsAtt, bool BudgetPhases, bool IP, bool CLS)
{
    IsAtt = bIsAtt;
    FBudgetPhases = BudgetPhases;
    FList->clear();
    QStringList Captions{QStringLiteral("Description"), IsAtt ? QStringLiteral("Time") : QStringLiteral("Amount")};
    FButtons->setTitle(IsAtt ? QStringLiteral("Split Pending Attendances") : QStringLiteral("Split Pending Disbursements"));
    if (!IsAtt)
        Captions << QStringLiteral("VAT");
    Captions << QStringLiteral("Part") << QStringLiteral("Location") << QStringLiteral("Party");
    if (IP) {
        Captions << QStringLiteral("Phase");
        if (!BudgetPhases)
            Captions << QStringLiteral("Task") << (IsAtt ? QStringLiteral("Activity") : QStringLiteral("Expense"));
    }
    if (IsAtt && CLS)
        Captions << QStringLiteral("LA Activity") << QStringLiteral("Claim1");
    FList->setColumnCount(static_cast<int>(Captions.size()));
    FList->setHeaderLabels(Captions);
    // The description and the columns after the value (and VAT) share the
    // width left.
    const int First = IsAtt ? 2 : 3;
    const int Shared = static_cast<int>(Captions.size()) - First + 1;
    const int Width = std::max(50, (FList->width() - 50 - (IsAtt ? 0 : 50)) / std::max(1, Shared) - 3);
    for (int I = 0; I < Captions.size(); ++I)
        FList->setColumnWidth(I, I == 0 || I >= First ? Width : 65);
    ParentWindow = nullptr;
    for (QWidget* Up = parentWidget(); Up; Up = Up->parentWidget())
        if (auto* W = qobject_cast<TkrEditWindow*>(Up)) {
            ParentWindow = W;
            break;
        }
    if (!ParentWindow)
        Prompt().ShowMessage(QStringLiteral("Error!"), TPromptKind::Error);
    UpdateControls();
}

void TFrameSplit::UpdateControls()
{
    const bool Selected = !FList->selectedItems().isEmpty();
    FEdit->setEnabled(Selected);
    FDelete->setEnabled(Selected);
    FDelAll->setEnabled(RowCount() > 0);
}

int64_t TFrameSplit::SumSplits() const
{
    int64_t Sum = 0;
    for (int I = 0; I < RowCount(); ++I)
        Sum += RowShare(I);
    return Sum;
}

Currency TFrameSplit::SumVATSplits() const
{
    const int C = Column(QStringLiteral("VAT"));
    Currency Sum;
    if (C < 0)
        return Sum;
    for (int I = 0; I < RowCount(); ++I) {
        Currency Value;
        if (TryStrToMoney(FList->topLevelItem(I)->text(C), Value))
            Sum += Value;
    }
    return Sum;
}

int64_t TFrameSplit::CountShare(int Row) const
{
    return FPercentBox->isChecked() ? kr::PercentageShare(Total, RowShare(Row)) : RowShare(Row);
}

int64_t TFrameSplit::Remainder() const
{
    int64_t Shares = 0;
    for (int I = 0; I < RowCount(); ++I)
        Shares += CountShare(I);
    return Total - Shares;
}

void TFrameSplit::ShowRemainder()
{
    TSplitHost* H = Host();
    if (!H)
        return;
    if (IsAtt)
        H->SetCurrentTime(Remainder());
    else
        H->SetCurrentAmount(Remainder());
}

void TFrameSplit::ShowVatRemainder()
{
    if (TSplitHost* H = Host(); H && !IsAtt)
        H->SetCurrentVAT(TotalVAT - SumVATSplits());
}

void TFrameSplit::SetShareText(QTreeWidgetItem* Item, int64_t Share, bool Percent)
{
    TSplitHost* H = Host();
    Item->setText(1, kr::SplitShareText(Share, Percent, IsAtt, H && H->IsUnits()));
}

void TFrameSplit::btnSplitEditClick(bool Edit)
{
    QTreeWidgetItem* Selected = FList->selectedItems().isEmpty() ? nullptr : FList->selectedItems().first();
    if (Edit && !Selected)
        return;
    TSplitHost* H = Host();
    TSplitPendingForm Dialog(ParentWindow ? static_cast<QWidget*>(ParentWindow) : this);
    auto Cell = [this](QTreeWidgetItem* Item, const QString& Caption) {
        const int C = Column(Caption);
        return C < 0 ? QString() : Item->text(C);
    };
    auto CellID = [this](QTreeWidgetItem* Item, const QString& Caption) {
        const int C = Column(Caption);
        return C < 0 ? 0 : Item->data(C, ObjectRole).toInt();
    };
    if (!Edit) {
        if (H)
            H->LoadSplitFields(Dialog);
    } else {
        Dialog.Description = Selected->text(0);
        QString Value = Selected->text(1);
        if (Value.endsWith(QLatin1Char('%')))
            Value.chop(1);
        Dialog.TimeAmtBox()->setText(Value.trimmed());
        Dialog.VatBox()->setText(Cell(Selected, QStringLiteral("VAT")));
        Dialog.ProposedPartID = CellID(Selected, QStringLiteral("Part"));
        Dialog.ProposedPartyID = CellID(Selected, QStringLiteral("Party"));
        Dialog.ProposedLocation = Cell(Selected, QStringLiteral("Location"));
        Dialog.Phase = Cell(Selected, QStringLiteral("Phase"));
        Dialog.Task = Cell(Selected, QStringLiteral("Task"));
        Dialog.ActExp = Cell(Selected, IsAtt ? QStringLiteral("Activity") : QStringLiteral("Expense"));
        Dialog.LAActivity = Cell(Selected, QStringLiteral("LA Activity"));
        Dialog.CLaim1Column = Cell(Selected, QStringLiteral("Claim1"));
    }
    if (IsAtt && H)
        Dialog.bUnits = H->IsUnits();
    const bool Percent = FPercentBox->isChecked();
    Dialog.TotalTA = Total;
    Dialog.bUsePercent = Percent;
    Dialog.bIsAtt = IsAtt;
    const int64_t Own = Edit ? Selected->data(0, ShareRole).toLongLong() : 0;
    Dialog.Remaining = (Percent ? 10000 : Total) - (SumSplits() - Own);
    if (OnDialog)
        OnDialog(Dialog);
    if (Dialog.exec() != mrOk)
        return;
    QTreeWidgetItem* Row = Selected;
    if (!Edit) {
        Row = new QTreeWidgetItem(FList);
        for (int I = 1; I < FList->columnCount(); ++I)
            Row->setText(I, QString());
    }
    Row->setText(0, Dialog.Description);
    Row->setData(0, ShareRole, static_cast<qlonglong>(Dialog.TotalTA));
    SetShareText(Row, Dialog.TotalTA, Percent);
    ShowRemainder();
    auto SetCell = [this, Row](const QString& Caption, const QString& Text, int ID = 0) {
        const int C = Column(Caption);
        if (C < 0)
            return;
        Row->setText(C, Text);
        Row->setData(C, ObjectRole, ID);
    };
    SetCell(QStringLiteral("Part"), Dialog.GetPart() ? Dialog.GetPart()->DescriptionWithPartNo() : Unassigned,
            Dialog.GetPart() ? int(Dialog.GetPart()->krID()) : 0);
    SetCell(QStringLiteral("Location"), Dialog.GetLocation());
    SetCell(QStringLiteral("Party"), Dialog.GetParty() ? Dialog.GetParty()->Description() : QString(),
            Dialog.GetParty() ? int(Dialog.GetParty()->krID()) : 0);
    if (!IsAtt) {
        if (Percent)
            SetCell(QStringLiteral("VAT"), kr::PercentageVatShare(TotalVAT, Dialog.TotalTA).ToFixedText(2));
        else
            SetCell(QStringLiteral("VAT"), Dialog.VatBox()->text());
        ShowVatRemainder();
    }
    SetCell(QStringLiteral("Phase"), Dialog.PhaseBox()->currentIndex() >= 0 ? Dialog.PhaseBox()->currentText() : QString(),
            Dialog.GetPhaseID());
    SetCell(QStringLiteral("Task"), Dialog.TaskBox()->currentText());
    SetCell(IsAtt ? QStringLiteral("Activity") : QStringLiteral("Expense"), Dialog.ActivityBox()->currentText());
    SetCell(QStringLiteral("LA Activity"), Dialog.CodeBox()->currentText());
    SetCell(QStringLiteral("Claim1"), Dialog.Claim1ColumnBox()->currentText());
    // A column widens to show its texts whole.
    for (int C = 0; C < FList->columnCount(); ++C) {
        const int Was = FList->columnWidth(C);
        FList->resizeColumnToContents(C);
        FList->setColumnWidth(C, std::max(Was, FList->columnWidth(C)));
    }
    UpdateControls();
}

void TFrameSplit::DelClick()
{
    const QList<QTreeWidgetItem*> Selected = FList->selectedItems();
    if (Selected.isEmpty())
        return;
    delete Selected.first();
    ShowRemainder();
    ShowVatRemainder();
    UpdateControls();
}

void TFrameSplit::DelAllClick()
{
    FList->clear();
    if (TSplitHost* H = Host()) {
        if (IsAtt)
            H->SetCurrentTime(Total);
        else {
            H->SetCurrentAmount(Total);
            H->SetCurrentVAT(TotalVAT);
        }
    }
    UpdateControls();
}

void TFrameSplit::SplitPercentBoxClick()
{
    if (RowCount() == 0)
        return;
    const bool HoldPercent = FList->topLevelItem(0)->text(1).contains(QLatin1Char('%'));
    const bool On = FPercentBox->isChecked();
    for (int I = 0; I < RowCount(); ++I) {
        QTreeWidgetItem* Row = FList->topLevelItem(I);
        const int64_t Share = Row->data(0, ShareRole).toLongLong();
        int64_t Now = Share;
        if (On && !HoldPercent)
            Now = kr::RoundedRatio(Share, 10000, Total);
        else if (!On && HoldPercent)
            Now = kr::PercentageShare(Total, Share);
        else
            continue;
        Row->setData(0, ShareRole, static_cast<qlonglong>(Now));
        SetShareText(Row, Now, On);
    }
    ShowRemainder();
}

void TFrameSplit::CreateSplitItems(TKRWork* Item)
{
    TBill* Bill = Current->Bill();
    if (!Item || !Bill)
        return;
    TCommandHub* Hub = InstalledHub();
    if (Hub)
        Hub->BeginUpdate();
    const auto Finally = qScopeGuard([Hub] {
        if (Hub)
            Hub->EndUpdate();
    });
    const bool BudgetPhases = WorkUI->CurrentPTAMode() == 0;
    TkrList* List = IsAtt ? static_cast<TkrList*>(Bill->PendingAtts()) : static_cast<TkrList*>(Bill->PendingDisbs());
    const int At = List->IndexOf(Item);
    for (int N = 0; N < RowCount(); ++N) {
        QTreeWidgetItem* Row = FList->topLevelItem(N);
        auto Cell = [this, Row](const QString& Caption) {
            const int C = Column(Caption);
            return C < 0 ? QString() : Row->text(C);
        };
        auto CellID = [this, Row](const QString& Caption) {
            const int C = Column(Caption);
            return C < 0 ? 0 : Row->data(C, ObjectRole).toInt();
        };
        const int64_t Share = CountShare(N);
        TGridItem* Made = List->Add(nullptr, At < 0 ? -1 : At + N + 1);
        auto* Work = dynamic_cast<TKRWork*>(Made);
        if (!Work)
            continue;
        Work->Assign(Item);
        if (auto* Att = dynamic_cast<TPendingAttendance*>(Work)) {
            Att->SetLumpSum(Currency());
            if (Att->HasDisbursementList())
                Att->Disbursements()->Clear();
            Att->SetDescription(Row->text(0));
            Att->SetTime(static_cast<int32_t>(Share));
            Att->SetProposedPartID(CellID(QStringLiteral("Part")));
            Att->SetProposedPartyID(CellID(QStringLiteral("Party")));
            Att->SetProposedLocationStr(Cell(QStringLiteral("Location")));
            Att->SetLAActivity(Cell(QStringLiteral("LA Activity")));
            Att->SetClaim1ColumnStr(Cell(QStringLiteral("Claim1")));
        } else if (auto* Disb = dynamic_cast<TPendingDisbursement*>(Work)) {
            Disb->SetDescription(Row->text(0));
            Disb->SetAmount(Currency::FromPence(Share));
            Disb->SetVATStr(Cell(QStringLiteral("VAT")));
            Disb->SetProposedPartID(CellID(QStringLiteral("Part")));
            Disb->SetProposedPartyID(CellID(QStringLiteral("Party")));
            Disb->SetProposedLocationStr(Cell(QStringLiteral("Location")));
        }
        if (Column(QStringLiteral("Phase")) >= 0) {
            if (BudgetPhases)
                Work->SetBudgetPhaseStr(Cell(QStringLiteral("Phase")));
            else
                Work->SetActualPhaseStr(Cell(QStringLiteral("Phase")));
        }
        if (Column(QStringLiteral("Task")) >= 0)
            Work->SetTaskDesc(Cell(QStringLiteral("Task")));
        if (Column(IsAtt ? QStringLiteral("Activity") : QStringLiteral("Expense")) >= 0)
            Work->SetActivityDesc(Cell(IsAtt ? QStringLiteral("Activity") : QStringLiteral("Expense")));
        if (IsAtt && Column(QStringLiteral("LA Activity")) >= 0) {
            Work->SetLAActivity(Cell(QStringLiteral("LA Activity")));
            Work->SetClaim1ColumnStr(Cell(QStringLiteral("Claim1")));
        }
    }
}
