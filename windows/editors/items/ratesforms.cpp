#include "windows/editors/items/ratesforms.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/model/category.h"
#include "core/model/enhancement.h"
#include "core/model/global.h"
#include "core/model/rateclass.h"
#include "core/model/rates.h"
#include "core/work/counsel.h"
#include "windows/editors/items/recordedit.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

namespace {

// An amount cell opens with its whole text selected however it was entered
// (a click, Tab or a key), so that what the user types replaces the amount
// instead of joining it.
class TAmountDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override
    {
        QStyledItemDelegate::setEditorData(Editor, Index);
        // Again once the click that opened it is over: its release would
        // otherwise put the caret under the pointer.
        if (auto* Line = qobject_cast<QLineEdit*>(Editor)) {
            Line->selectAll();
            QMetaObject::invokeMethod(Line, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
    }
};

struct TRateRow
{
    const char* Key;
    TRateClass RateClass;
    bool COPOnly;
};

// In the order of display; "COP Routine Letters" only in Court of
// Protection mode.
const TRateRow RateRows[9] = {
    {"Preparation", rcPreparation, false},
    {"Advocacy", rcAdvocacy, false},
    {"Attending Counsel", rcCounsel, false},
    {"Travelling & Waiting", rcTW, false},
    {"Telephone Calls", rcTC, false},
    {"Letters Out", rcLO, false},
    {"Emails Out", rcEmail, false},
    {"COP Routine Letters", rcRLO, true},
    {"Letters In", rcLI, false},
};

} // namespace

// TRatesClassForm ---------------------------------------------------------------------

TRatesClassForm::TRatesClassForm(QWidget* Parent) : TkrEditWindow(Parent)
{
    auto* Layout = new QVBoxLayout(ClientArea());
    FValueBox = new QTableWidget(0, 2, ClientArea());
    FValueBox->setObjectName(QStringLiteral("ValueBox"));
    FValueBox->setHorizontalHeaderLabels({QStringLiteral("Rate Type"), QStringLiteral("Amount")});
    FValueBox->verticalHeader()->hide();
    FValueBox->setColumnWidth(0, 150);
    FValueBox->setColumnWidth(1, 229);
    FValueBox->horizontalHeader()->setStretchLastSection(true);
    FValueBox->setSelectionBehavior(QAbstractItemView::SelectRows);
    FValueBox->setSelectionMode(QAbstractItemView::SingleSelection);
    FValueBox->setEditTriggers(QAbstractItemView::AllEditTriggers);
    FValueBox->setTabKeyNavigation(false);
    FValueBox->setItemDelegateForColumn(1, new TAmountDelegate(FValueBox));
    FValueBox->setMinimumSize(384, 9 * FValueBox->verticalHeader()->defaultSectionSize() +
                                        FValueBox->horizontalHeader()->sizeHint().height() + 4);
    Layout->addWidget(FValueBox);
}

int TRatesClassForm::RowOf(const QString& Key) const
{
    for (int Row = 0; Row < FValueBox->rowCount(); ++Row)
        if (FValueBox->item(Row, 0) && FValueBox->item(Row, 0)->text() == Key)
            return Row;
    return -1;
}

TRatesClass* TRatesClassForm::GetItemRates(TkrObj* Item, bool)
{
    return dynamic_cast<TRatesClass*>(Item);
}

void TRatesClassForm::FormShow()
{
    TkrEditWindow::FormShow();
    LoadValues();
    FValueBox->setCurrentCell(0, 1);
    FValueBox->setFocus(Qt::OtherFocusReason);
}

void TRatesClassForm::LoadValues()
{
    FShown = QStringList(9, QString());
    int Position = 0;
    for (TkrObj* Item : ObList()) {
        TRatesClass* Rates = GetItemRates(Item, false);
        if (!Rates)
            continue;
        ReadItemExtras(Rates, Position);
        for (int I = 0; I < 9; ++I) {
            const QString Text = Rates->RatesClassUnit(RateRows[I].RateClass)->AmountStr();
            if (Position == 0)
                FShown[I] = Text;
            else if (FShown[I] != Text)
                FShown[I].clear();
        }
        ++Position;
    }
    FillValueBox();
}

void TRatesClassForm::FillValueBox()
{
    const int Expected = COP() ? 9 : 8;
    if (FValueBox->rowCount() != Expected) {
        FValueBox->setRowCount(0);
        for (const TRateRow& R : RateRows) {
            if (R.COPOnly && !COP())
                continue;
            const int Row = FValueBox->rowCount();
            FValueBox->insertRow(Row);
            auto* Key = new QTableWidgetItem(QString::fromLatin1(R.Key));
            Key->setFlags(Key->flags() & ~Qt::ItemIsEditable);
            FValueBox->setItem(Row, 0, Key);
            FValueBox->setItem(Row, 1, new QTableWidgetItem);
        }
    }
    for (int I = 0; I < 9; ++I) {
        const int Row = RowOf(QString::fromLatin1(RateRows[I].Key));
        if (Row >= 0)
            FValueBox->item(Row, 1)->setText(FShown.value(I));
    }
}

void TRatesClassForm::CLSIPRefresh()
{
    TkrEditWindow::CLSIPRefresh();
    FillValueBox();
}

void TRatesClassForm::CommitCellEditor()
{
    // A cell being typed in holds its text in its editor until committed.
    QWidget* Focused = focusWidget();
    if (Focused && Focused != FValueBox && FValueBox->isAncestorOf(Focused))
        QMetaObject::invokeMethod(FValueBox, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, Focused));
}

QString TRatesClassForm::CellText(int Row) const
{
    const QTableWidgetItem* Item = FValueBox->item(Row, 1);
    return Item ? Item->text() : QString();
}

bool TRatesClassForm::CheckCells()
{
    CommitCellEditor();
    for (int I = 0; I < 9; ++I) {
        const int Row = RowOf(QString::fromLatin1(RateRows[I].Key));
        if (Row < 0 || CellText(Row) == FShown.value(I) || IsAmountText(CellText(Row), TAmountKind::Money))
            continue;
        Prompt().ShowMessage(QStringLiteral("That is not a valid amount"), TPromptKind::Warning);
        FValueBox->setCurrentCell(Row, 1);
        FValueBox->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool TRatesClassForm::ValidateEdits()
{
    return CheckCells();
}

void TRatesClassForm::SaveValues(TRatesClass* Rates)
{
    for (int I = 0; I < 9; ++I) {
        const int Row = RowOf(QString::fromLatin1(RateRows[I].Key));
        if (Row >= 0 && CellText(Row) != FShown.value(I))
            Rates->RatesClassUnit(RateRows[I].RateClass)->SetAmountStr(CellText(Row));
    }
}

void TRatesClassForm::WriteChanges()
{
    for (TkrObj* Item : ObList()) {
        TRatesClass* Rates = GetItemRates(Item, true);
        if (!Rates)
            continue;
        SaveValues(Rates);
        SaveItemExtras(Rates);
        if (auto* Global = dynamic_cast<TKRGlobal*>(Item))
            Global->SaveEnhancement();
    }
}

void TRatesClassForm::AutoCompleteRow()
{
    if (ObList().isEmpty() || !CheckCells())
        return;
    const int Row = FValueBox->currentRow();
    int Index = -1;
    for (int I = 0; I < 9 && Row >= 0; ++I)
        if (FValueBox->item(Row, 0)->text() == QString::fromLatin1(RateRows[I].Key))
            Index = I;
    if (Index < 0)
        return;
    const QString Text = CellText(Row);
    TCommandHub* Hub = InstalledHub();
    if (Hub)
        Hub->BeginUpdate();
    RecordPreparedEntry();
    for (TkrObj* Item : ObList()) {
        TRatesClass* Rates = GetItemRates(Item, true);
        if (!Rates)
            continue;
        SaveValues(Rates);
        SaveItemExtras(Rates);
        Rates->AutoComplete(Text, RateRows[Index].RateClass);
        if (auto* Global = dynamic_cast<TKRGlobal*>(Item))
            Global->SaveEnhancement();
    }
    if (Hub)
        Hub->EndUpdate();
    LoadValues();
    FValueBox->setCurrentCell(Row, 1);
}

bool TRatesClassForm::FormShortCut(int& Key, int ShiftState)
{
    if (ValueBoxKeyDown(Key, ShiftState))
        return true;
    return TkrEditWindow::FormShortCut(Key, ShiftState);
}

bool TRatesClassForm::ValueBoxKeyDown(int Key, int ShiftState)
{
    QWidget* Focused = focusWidget();
    const bool InList = Focused && (Focused == FValueBox || FValueBox->isAncestorOf(Focused));
    const int Mods = ShiftState & (kr::ssShift | kr::ssCtrl | kr::ssAlt);
    if (!InList)
        return false;
    if (Key == kr::vkReturn && Mods == kr::ssShift) {
        AutoCompleteRow();
        return true;
    }
    if (Key == kr::vkTab && (Mods == 0 || Mods == kr::ssShift)) {
        CommitCellEditor();
        const int Rows = FValueBox->rowCount();
        const int Row = FValueBox->currentRow();
        const bool Back = Mods == kr::ssShift;
        const bool Wraps = Back ? Row <= 0 : Row >= Rows - 1;
        FValueBox->setCurrentCell(Back ? (Wraps ? Rows - 1 : Row - 1) : (Wraps ? 0 : Row + 1), 1);
        if (Wraps)
            TabOut(Back);
        return true;
    }
    return false;
}

// TEditRatesWindow -----------------------------------------------------------------------

TEditRatesWindow::TEditRatesWindow(QWidget* Parent) : TRatesClassForm(Parent)
{
    SetWindowType(wtEditRates);
    auto* Row = new QHBoxLayout;
    Row->addWidget(new QLabel(QStringLiteral("Category:"), ClientArea()));
    FCategoryLabel = new QLabel(ClientArea());
    FCategoryLabel->setObjectName(QStringLiteral("CategoryLabel"));
    FCategoryLabel->setTextFormat(Qt::PlainText);
    Row->addWidget(FCategoryLabel, 1);
    static_cast<QBoxLayout*>(ClientArea()->layout())->insertLayout(0, Row);
}

void TEditRatesWindow::FormShow()
{
    SetCommonName(QStringLiteral("Edit Rates Window"));
    SetWindowType(wtEditRates);
    TRatesClassForm::FormShow();
}

void TEditRatesWindow::ReadItemExtras(TRatesClass* Rates, int Position)
{
    auto* R = dynamic_cast<TRates*>(Rates);
    if (!R)
        return;
    const QString Grade = R->Category() ? R->Category()->Description() : QString();
    if (Position == 0)
        FCategory = Grade;
    else if (Grade != FCategory)
        FCategory = kr::VariousText;
}

void TEditRatesWindow::FillValueBox()
{
    TRatesClassForm::FillValueBox();
    FCategoryLabel->setText(FCategory);
}

// TEditEnhancementForm -------------------------------------------------------------------

TEditEnhancementForm::TEditEnhancementForm(QWidget* Parent) : TRatesClassForm(Parent)
{
    SetWindowType(wtEditEnhancement);
    auto* Row = new QHBoxLayout;
    Row->addWidget(new QLabel(QStringLiteral("Excluded"), ClientArea()));
    FExcludedBox = new QComboBox(ClientArea());
    FExcludedBox->setObjectName(QStringLiteral("ExcludedBox"));
    Row->addWidget(FExcludedBox, 1);
    static_cast<QBoxLayout*>(ClientArea()->layout())->addLayout(Row);
}

TRatesClass* TEditEnhancementForm::GetItemRates(TkrObj* Item, bool ForWriting)
{
    auto* Global = dynamic_cast<TKRGlobal*>(Item);
    if (!Global)
        return TRatesClassForm::GetItemRates(Item, ForWriting);
    if (ForWriting)
        return Global->EnhancementW();
    // The shared entry is only read here: the window never writes to it.
    return const_cast<TEnhancementItem*>(Global->EnhancementR());
}

void TEditEnhancementForm::FormShow()
{
    SetCommonName(QStringLiteral("Edit Enhancement Window"));
    TRatesClassForm::FormShow();
    QList<TEnhancementItem*> Items;
    for (TkrObj* Item : ObList())
        if (auto* Enh = dynamic_cast<TEnhancementItem*>(GetItemRates(Item, false)))
            Items << Enh;
    FExcluded = kr::Common(Items, [](TEnhancementItem* E) { return E->ActiveExcludeStr(); }, QString());
    QStringList Values;
    if (TBill* Bill = Current->Bill())
        Bill->GetExcludeEnhValues(Values);
    kr::FillShownList(FExcludedBox, Values, FExcluded);
}

void TEditEnhancementForm::SaveItemExtras(TRatesClass* Rates)
{
    auto* Enh = dynamic_cast<TEnhancementItem*>(Rates);
    if (Enh && kr::ShownListText(FExcludedBox) != FExcluded && FExcludedBox->currentIndex() >= 0)
        Enh->SetActiveExcludeStr(FExcludedBox->currentText());
}

void TEditEnhancementForm::TabOut(bool Backwards)
{
    (Backwards ? static_cast<QWidget*>(HelpBtn()) : FExcludedBox)->setFocus(Qt::TabFocusReason);
}

// TEditCounselRatesForm ------------------------------------------------------------------

TEditCounselRatesForm::TEditCounselRatesForm(QWidget* Parent) : TRatesClassForm(Parent)
{
    SetWindowType(wtEditCounselRates);
}

TRatesClass* TEditCounselRatesForm::GetItemRates(TkrObj* Item, bool ForWriting)
{
    if (auto* Counsel = dynamic_cast<TCounsel*>(Item))
        return Counsel->Rates();
    return TRatesClassForm::GetItemRates(Item, ForWriting);
}

void TEditCounselRatesForm::FormShow()
{
    SetCommonName(QStringLiteral("Edit Counsel Rates Window"));
    SetListDataType(dtCounsel);
    TRatesClassForm::FormShow();
}

// Openers ----------------------------------------------------------------------------------

namespace kr {

void RegisterRatesForms(TCommandHub& Hub)
{
    RegisterEditWindow(QStringLiteral("TEditRatesWindow"),
                       [](QWidget* Owner) { return std::make_unique<TEditRatesWindow>(Owner); });
    Hub.RegisterListOpener(wtEditEnhancement, [](const QList<TkrObj*>& Objects, TkrDataType DataType) {
        return ExecEditWindow<TEditEnhancementForm>(Objects, DataType);
    });
    Hub.RegisterListOpener(wtEditCounselRates, [](const QList<TkrObj*>& Objects, TkrDataType) {
        return ExecEditWindow<TEditCounselRatesForm>(Objects, dtCounsel);
    });
}

} // namespace kr
