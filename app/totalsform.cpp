/*
 * Shows the running costs totals of the open case file as a tree, from the whole file down through
 * bills and parts to sections, above a folding panel that edits the current bill's settings. On
 * showing, the form gives the hub's totals a source of bills and a callback, and each result that
 * comes back rebuilds the tree while keeping what the user had opened and selected. The figure
 * switches and the view box redraw from the last result, whereas the recoverability box asks the
 * hub for different figures. A changed setting is recorded for undo, applied to the bill and
 * followed by a new calculation. FFilling marks the times when code, not the user, is filling the
 * settings boxes.
 */
#include "app/totalsform.h"

#include "app/uihub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/totals/calctotals.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/framework/gridcols.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/krlist.h"
#include "core/work/disbursement.h"
#include "export/billmodel/exportingbill.h"
#include "windows/base/mnemonics.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

#include <optional>

namespace {

// The order is that of the tree's columns, so the header labels in the constructor must follow it.
// tcCount stays last because it gives the number of columns.
enum TTotalsColumn { tcDescription, tcTime, tcProfit, tcCounsel, tcDisbs, tcNet, tcVAT, tcTotal, tcCount };
// The values are the indexes of the entries in FViewBox and are also what the options store, so
// the two must keep the same order.
enum TTotalsView { tvSections = 0, tvParts = 1, tvBills = 2 };

// The checked state is set before the caller connects to toggled, so making a button that starts
// pressed triggers no refill.
QToolButton* Toggle(QWidget* Parent, const QString& Caption, const QString& Name, bool On)
{
    auto* Button = new QToolButton(Parent);
    Button->setText(Caption);
    Button->setObjectName(Name);
    Button->setCheckable(true);
    Button->setChecked(On);
    Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return Button;
}

// Hours and minutes from a count of minutes: 125 gives 2:05, and 1500 gives 25:00, as hours do not
// roll over into days.
QString Minutes(int64_t Total)
{
    return QStringLiteral("%1:%2").arg(Total / 60).arg(Total % 60, 2, 10, QLatin1Char('0'));
}

QString Money(Currency Amount) { return Amount.ToFixedText(2); }

// Gives an empty caption when the item is null or is not a grid row.
QString DescriptionOf(TGridItem* Item)
{
    auto* Object = dynamic_cast<TGridRowItem*>(Item);
    return Object ? Object->DataString(cgcDesc, false, false) : QString();
}

// A row's place in the tree, the same after a refresh: the captions from the
// top row down, each with its count among the earlier rows of its parent
// that bear the same caption (two steps may share a description).
QString RowKey(const QTreeWidgetItem* Row)
{
    // The separators keep different rows from sharing a key. Without the one between caption and
    // count, "Item 1" with count 0 and "Item " with count 10 would both read "Item 10".
    QStringList Path;
    for (; Row; Row = Row->parent()) {
        const QString Caption = Row->text(tcDescription);
        int Same = 0;
        const QTreeWidgetItem* Parent = Row->parent();
        const QTreeWidget* Tree = Row->treeWidget();
        // A top-level row has no parent, so the tree itself is asked for its index. The casts are
        // there only because Qt's lookups take a non-const pointer; the row is not changed.
        const int Index = Parent ? Parent->indexOfChild(const_cast<QTreeWidgetItem*>(Row))
                                 : Tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(Row));
        for (int I = 0; I < Index; ++I) {
            const QTreeWidgetItem* Before = Parent ? Parent->child(I) : Tree->topLevelItem(I);
            Same += Before->text(tcDescription) == Caption ? 1 : 0;
        }
        Path.prepend(Caption + QLatin1Char('\x1f') + QString::number(Same));
    }
    return Path.join(QLatin1Char('\x1e'));
}

// Counts the ancestors: the whole file is 0, a bill 1, a part 2 and a section 3.
int RowDepth(const QTreeWidgetItem* Row)
{
    int Depth = 0;
    for (Row = Row->parent(); Row; Row = Row->parent())
        ++Depth;
    return Depth;
}

// Visits the rows level by level, parents before their children. A row's children are queued after
// its visit, so Visit may expand a row but must not delete it.
template <typename F> void ForEachRow(QTreeWidget* Tree, F&& Visit)
{
    QList<QTreeWidgetItem*> Rows;
    for (int I = 0; I < Tree->topLevelItemCount(); ++I)
        Rows << Tree->topLevelItem(I);
    while (!Rows.isEmpty()) {
        QTreeWidgetItem* Row = Rows.takeFirst();
        Visit(Row);
        for (int I = 0; I < Row->childCount(); ++I)
            Rows << Row->child(I);
    }
}

} // namespace

// What the user has made of the tree, kept across a refresh: the rows opened
// or closed by hand, the current row and the scroll position.
struct TTotalsForm::TTreeState
{
    // Keyed by RowKey and filled only for rows that have children. A row missing here after a
    // refresh is opened or closed by the default depth instead.
    QHash<QString, bool> Expanded;
    // The key of the current row, empty when there was none.
    QString Current;
    int Vertical = 0;
    int Horizontal = 0;
};

TTotalsForm::TTotalsForm(QWidget* Parent) : TkrModeless(Parent)
{
    SetCommonName(QStringLiteral("Control Centre"));
    SetWindowType(wtTotals);
    // Null when the installed hub is not a TUI, which is why the uses of FHub below test it first.
    FHub = dynamic_cast<TUI*>(InstalledHub());
    setWindowTitle(QStringLiteral("Control Centre"));
    const TkrOptions& Options = Karvell->Options();
    const bool Budget = Karvell->BudgetEdition();
    auto* Layout = new QVBoxLayout(ClientArea());
    Layout->setContentsMargins(0, 0, 0, 0);

    // The switches of the figures.
    auto* Switches = new QHBoxLayout;
    FProfitBtn = Toggle(ClientArea(), QStringLiteral("Profit"), QStringLiteral("ProfitBtn"), Options.CCProfit());
    FCounselBtn = Toggle(ClientArea(), QStringLiteral("Counsel"), QStringLiteral("CounselBtn"), Options.CCCounsel());
    FDisbsBtn = Toggle(ClientArea(), QStringLiteral("Disbs"), QStringLiteral("DisbsBtn"), Options.CCDisbs());
    FVATBtn = Toggle(ClientArea(), QStringLiteral("VAT"), QStringLiteral("VATBtn"), Options.CCVAT());
    // Starts off in the budgeting edition, where the button is also hidden, so AddRow leaves the
    // legal aid figures out there.
    FCLSBtn = Toggle(ClientArea(), QStringLiteral("CLS"), QStringLiteral("CLSBtn"), !Budget && Options.CCCLS());
    FCLSBtn->setToolTip(QStringLiteral("Include the legal aid costs"));
    FCLSBtn->setVisible(!Budget);
    for (QToolButton* Button : {FProfitBtn, FCounselBtn, FDisbsBtn, FVATBtn, FCLSBtn}) {
        Switches->addWidget(Button);
        // Hiding a column is not enough for every switch: CLS has no column of its own but changes
        // the sums in the others, so the rows are written again as well.
        connect(Button, &QToolButton::toggled, this, [this] {
            UpdateColumns();
            Refill();
        });
    }
    Switches->addStretch(1);
    FRecoverabilityBox = new QComboBox(ClientArea());
    FRecoverabilityBox->setObjectName(QStringLiteral("RecoverabilityBox"));
    FRecoverabilityBox->addItems({QStringLiteral("All work"), QStringLiteral("Partly recoverable"),
                                  QStringLiteral("Wholly recoverable"), QStringLiteral("Scaled by recoverability")});
    // The stored choice is brought within the four entries, so a stored 7 selects entry 3. The
    // budgeting edition stays on "All work", as its box is hidden.
    FRecoverabilityBox->setCurrentIndex(Budget ? 0 : std::clamp<int>(Options.CCRecoverability(), 0, 3));
    FRecoverabilityBox->setVisible(!Budget);
    FViewBox = new QComboBox(ClientArea());
    FViewBox->setObjectName(QStringLiteral("ViewBox"));
    FViewBox->addItems({QStringLiteral("Parts and sections"), QStringLiteral("Parts"), QStringLiteral("Bills")});
    FViewBox->setCurrentIndex(std::clamp<int>(Options.CCViewType(), 0, 2));
    Switches->addWidget(FRecoverabilityBox);
    Switches->addWidget(FViewBox);
    Layout->addLayout(Switches);
    // The mode affects the calculation itself, so it goes to the hub rather than to Refill, which
    // could only redraw the old figures. Connecting after the index is set keeps the stored choice
    // from counting as a change.
    connect(FRecoverabilityBox, &QComboBox::currentIndexChanged, this, [this](int Choice) {
        if (FHub)
            FHub->Totals().SetRecoverability(RecoverabilityModeFromChoice(Choice));
    });
    connect(FViewBox, &QComboBox::currentIndexChanged, this, [this] { Refill(); });

    FTree = new QTreeWidget(ClientArea());
    FTree->setObjectName(QStringLiteral("TotalsTree"));
    FTree->setColumnCount(tcCount);
    FTree->setHeaderLabels({QStringLiteral("Item"), QStringLiteral("Time"), QStringLiteral("Profit"),
                            QStringLiteral("Counsel"), QStringLiteral("Disbs"), QStringLiteral("Net"),
                            QStringLiteral("VAT"), QStringLiteral("Total")});
    FTree->header()->setSectionResizeMode(tcDescription, QHeaderView::Stretch);
    FTree->header()->setStretchLastSection(false);
    Layout->addWidget(FTree, 1);

    // The bill's settings, on a panel that folds away.
    FPanelBtn = Toggle(ClientArea(), QStringLiteral("Bill Settings"), QStringLiteral("PanelBtn"),
                       Options.CCPanelExpanded());
    FPanelBtn->setArrowType(Options.CCPanelExpanded() ? Qt::DownArrow : Qt::RightArrow);
    FPanelBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Layout->addWidget(FPanelBtn);
    FSettingsPanel = new QWidget(ClientArea());
    FSettingsPanel->setObjectName(QStringLiteral("SettingsPanel"));
    auto* Form = new QFormLayout(FSettingsPanel);
    FBillTypeBox = new QComboBox(FSettingsPanel);
    FBillTypeBox->setObjectName(QStringLiteral("BillTypeBox"));
    // Each entry carries its bill type as data because positions differ between editions: index 2
    // is "Legal aid" in one and "Private client" in the budgeting one. Read the type from the
    // data, not from the index.
    FBillTypeBox->addItem(QStringLiteral("All costs"), btAll);
    FBillTypeBox->addItem(QStringLiteral("Inter partes"), btIP);
    if (!Budget) {
        FBillTypeBox->addItem(QStringLiteral("Legal aid"), btCLS);
        FBillTypeBox->addItem(QStringLiteral("Court of Protection"), btCOP);
        FBillTypeBox->addItem(QStringLiteral("Criminal"), btCrim);
    }
    FBillTypeBox->addItem(QStringLiteral("Private client"), btPTA);
    Form->addRow(QStringLiteral("Bill type"), FBillTypeBox);
    FDefaultPhaseBox = new QComboBox(FSettingsPanel);
    FDefaultPhaseBox->setObjectName(QStringLiteral("DefaultPhaseBox"));
    // The box must be editable before lineEdit() is connected below, since a combo box that is not
    // editable has no line edit.
    FDefaultPhaseBox->setEditable(true);
    Form->addRow(QStringLiteral("Default phase"), FDefaultPhaseBox);
    FShowFormColumnsBox = new QCheckBox(QStringLiteral("Show form columns"), FSettingsPanel);
    FNoCodesBox = new QCheckBox(QStringLiteral("No codes for blank descriptions"), FSettingsPanel);
    FExpandCLSBox = new QCheckBox(QStringLiteral("Expand legal aid abbreviations"), FSettingsPanel);
    Form->addRow(FShowFormColumnsBox);
    Form->addRow(FNoCodesBox);
    Form->addRow(FExpandCLSBox);
    FAdditionalInfoBox = new QComboBox(FSettingsPanel);
    FAdditionalInfoBox->addItems(
        {QStringLiteral("By code"), QStringLiteral("When not blank"), QStringLiteral("By hand")});
    Form->addRow(QStringLiteral("Additional information"), FAdditionalInfoBox);
    FFeeEarnerBox = new QComboBox(FSettingsPanel);
    FFeeEarnerBox->setObjectName(QStringLiteral("FeeEarnerBox"));
    FFeeEarnerBox->setToolTip(QStringLiteral("The fee earner new work is given"));
    Form->addRow(QStringLiteral("Default fee earner"), FFeeEarnerBox);
    // Alt and a letter reaches each of the bill's settings.
    kr::GiveMnemonics(FSettingsPanel);
    FSettingsPanel->setVisible(Options.CCPanelExpanded());
    Layout->addWidget(FSettingsPanel);
    connect(FPanelBtn, &QToolButton::toggled, this, [this](bool On) {
        FSettingsPanel->setVisible(On);
        FPanelBtn->setArrowType(On ? Qt::DownArrow : Qt::RightArrow);
    });

    // The activated signal comes only from the user's choice, not from setCurrentIndex, so filling
    // the box in UpdateControls does not write back to the bill.
    connect(FBillTypeBox, &QComboBox::activated, this, [this] {
        const auto Type = static_cast<uint8_t>(FBillTypeBox->currentData().toInt());
        ChangeBillSetting(QStringLiteral("Bill type"), [Type] { Current->Bill()->SetShowCLSIP(Type); });
    });
    // Qt sends editingFinished on Return and also when the box loses focus, so the text is
    // compared with the bill's first. Without that, tabbing through the box would leave an undo
    // entry for no change.
    connect(FDefaultPhaseBox->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        const QString Text = FDefaultPhaseBox->currentText();
        if (Current->Bill() && Text != Current->Bill()->DefaultPhaseStr())
            ChangeBillSetting(QStringLiteral("Default phase"), [Text] { Current->Bill()->SetDefaultPhaseStr(Text); });
    });
    // The check boxes use clicked rather than toggled, because setChecked in UpdateControls would
    // send toggled.
    connect(FShowFormColumnsBox, &QCheckBox::clicked, this, [this](bool On) {
        ChangeBillSetting(QStringLiteral("Show form columns"), [On] { Current->Bill()->SetShowFormColumns(On); });
    });
    connect(FNoCodesBox, &QCheckBox::clicked, this, [this](bool On) {
        ChangeBillSetting(QStringLiteral("No codes for blank descriptions"),
                          [On] { Current->Bill()->SetNoCodesForBlankDescriptions(On); });
    });
    connect(FExpandCLSBox, &QCheckBox::clicked, this, [this](bool On) {
        ChangeBillSetting(QStringLiteral("Expand legal aid abbreviations"),
                          [On] { Current->Bill()->SetExpandCLSAbbreviations(On); });
    });
    // The index is cast straight to TSetAdditionalInfo and back in UpdateControls, so the entries
    // must stay in the order of that enumeration.
    connect(FAdditionalInfoBox, &QComboBox::activated, this, [this](int Index) {
        ChangeBillSetting(QStringLiteral("Additional information"), [Index] {
            Current->Bill()->SetSetAdditionalinfo(static_cast<TSetAdditionalInfo>(Index));
        });
    });
    connect(FFeeEarnerBox, &QComboBox::activated, this, [this](int Index) {
        // The default fee earner is the first of the bill's list.
        if (Index <= 0 || !Current->Bill())
            return;
        // Choosing the third name moves item 2 to place 0 and makes it the default. This relies on
        // the box listing the names in the order of the bill's own list.
        ChangeBillSetting(QStringLiteral("Default fee earner"),
                          [Index] { Current->Bill()->FeeEarners()->MoveItem(Index, 0, false); });
        UpdateFeeEarners();
    });
    // The buttons took their stored states before they were connected, so the columns have to be
    // matched to them once here.
    UpdateColumns();
    resize(640, 420);
}

// The callback given in FormShow captures this form, so the totals are closed before it goes. The
// hub is looked up afresh because FHub may by then point to one that has been freed.
TTotalsForm::~TTotalsForm()
{
    // The hub may be gone already when the program's last windows are freed.
    if (auto* Hub = dynamic_cast<TUI*>(InstalledHub()))
        Hub->Totals().Close();
}

// The single route by which the panel changes the bill. It does nothing while the boxes are being
// filled or when there is no bill, so the Change functions can use Current->Bill() without a test
// of their own.
void TTotalsForm::ChangeBillSetting(const QString& What, const std::function<void()>& Change)
{
    if (FFilling || !Current->Bill())
        return;
    // One "Bill Settings" entry holds the bill as it was.
    UndoUI->CreateUserEdit(udControlCentre, QString(), What, wtTotals);
    // Runs after the undo entry is made; the other way round, the entry would hold the bill
    // already changed.
    Change();
    if (FHub) {
        FHub->ChangeData();
        FHub->UpdateTotals(true);
    }
    // Reads the settings back, so the panel shows what the bill now holds rather than what was
    // asked of it.
    UpdateControls();
}

// Connects the form to the hub's totals. The claims function is set first, then the totals are
// opened, and only then is a full calculation requested, so that the first result already follows
// the bill's settings and has somewhere to go.
void TTotalsForm::FormShow()
{
    TkrModeless::FormShow();
    if (!FHub)
        return;
    // The figures are those the bill of costs will print, which claims each
    // row as the bill's settings say.
    FHub->Totals().Thread().SetClaims(&kr::BillClaimsThroughSummary);
    FHub->Totals().Open(
        RecoverabilityModeFromChoice(FRecoverabilityBox->currentIndex()),
        [] {
            // The list is built anew each time it is asked for and borrows the file's bills
            // without owning them. It is empty when no file is open.
            std::vector<const TBill*> Bills;
            if (const TFile* File = Current->MyFile())
                for (int I = 0; I < File->Bills()->Count(); ++I)
                    if (auto* Bill = dynamic_cast<const TBill*>(File->Bills()->GetItem(I)))
                        Bills.push_back(Bill);
            return Bills;
        },
        [this](const TCalcGroup& Result) { ShowResult(Result); });
    FHub->UpdateTotals(true);
}

// Stores the switches for the next showing, then closes the totals so that results stop coming to
// a closed form.
void TTotalsForm::FormClose()
{
    TkrOptions& Options = Karvell->Options();
    Options.SetCCCounsel(FCounselBtn->isChecked());
    Options.SetCCProfit(FProfitBtn->isChecked());
    Options.SetCCVAT(FVATBtn->isChecked());
    Options.SetCCDisbs(FDisbsBtn->isChecked());
    Options.SetCCPanelExpanded(FPanelBtn->isChecked());
    Options.SetCCViewType(FViewBox->currentIndex());
    // In the budgeting edition these two were forced to off and "All work", and saving them would
    // overwrite the stored choices.
    if (!Karvell->BudgetEdition()) {
        Options.SetCCCLS(FCLSBtn->isChecked());
        Options.SetCCRecoverability(FRecoverabilityBox->currentIndex());
    }
    if (FHub)
        FHub->Totals().Close();
    TkrModeless::FormClose();
}

void TTotalsForm::UpdateTotals(bool Full)
{
    if (FHub)
        FHub->Totals().UpdateTotals(Full);
}

// Refills the list with the default fee earner at the top. It leaves FFilling false at its end, so
// a caller that is itself filling boxes must finish first.
void TTotalsForm::UpdateFeeEarners()
{
    FFilling = true;
    FFeeEarnerBox->clear();
    if (FHub) {
        QStringList Names;
        FHub->GetFeeEarnerNames(Names, true);
        FFeeEarnerBox->addItems(Names);
    }
    // The first name is the default, so it is the one shown; -1 leaves the box blank when there
    // are no names.
    FFeeEarnerBox->setCurrentIndex(FFeeEarnerBox->count() > 0 ? 0 : -1);
    FFilling = false;
}

// Copies the current bill's settings into the panel. With no bill the panel is disabled and most
// boxes keep their last values.
void TTotalsForm::UpdateControls()
{
    TkrModeless::UpdateControls();
    const TBill* Bill = Current->Bill();
    FFilling = true;
    FSettingsPanel->setEnabled(Bill != nullptr);
    if (Bill) {
        // findData gives -1 for a type this edition does not list, such as a legal aid bill in the
        // budgeting edition, and the box then shows its first entry. The bill's own type is not
        // altered.
        FBillTypeBox->setCurrentIndex(std::max(0, FBillTypeBox->findData(Bill->ShowCLSIP())));
        FDefaultPhaseBox->setEditText(Bill->DefaultPhaseStr());
        FShowFormColumnsBox->setChecked(Bill->ShowFormColumns());
        FNoCodesBox->setChecked(Bill->NoCodesForBlankDescriptions());
        FExpandCLSBox->setChecked(Bill->ExpandCLSAbbreviations());
        FAdditionalInfoBox->setCurrentIndex(static_cast<int>(Bill->SetAdditionalinfoProp()));
    }
    FFilling = false;
    // Called after FFilling is cleared, because this method sets and clears the same flag itself.
    UpdateFeeEarners();
}

// Only the display changes. Net and Total still include a hidden figure, so switching VAT off does
// not take VAT out of the total.
void TTotalsForm::UpdateColumns()
{
    FTree->setColumnHidden(tcProfit, !FProfitBtn->isChecked());
    FTree->setColumnHidden(tcCounsel, !FCounselBtn->isChecked());
    FTree->setColumnHidden(tcDisbs, !FDisbsBtn->isChecked());
    FTree->setColumnHidden(tcVAT, !FVATBtn->isChecked());
}

// Writes one row from a set of totals, under Parent or at the top of the tree when Parent is null.
// Hidden columns are filled too, so that they are right when shown.
void TTotalsForm::AddRow(QTreeWidgetItem* Parent, const QString& Caption, const TTotals& T)
{
    // Inter partes figures, with the legal aid ones when asked for, as the
    // bill of costs prints them: the user sets them beside the bill, which
    // rounds its lines and the VAT of its rows to the penny, counts
    // counsel's attendances and the solicitor's success fees among the
    // profit costs and states counsel's success fees with counsel's fees.
    const bool CLS = FCLSBtn->isChecked();
    const Currency Profit = T.BilledProfitIP + T.BilledSuccessFeeNet + (CLS ? T.BilledProfitCLS : Currency());
    // Counsel's attendances are taken off here because Profit already has them. With counsel's
    // fees of 1,000.00, attendances of 200.00 within them and a success fee of 100.00, this column
    // shows 900.00.
    const Currency Counsel = (T.CounselIPNet - T.BilledCounselAttsIPNet) + T.CounselSuccessFeeNet +
                             (CLS ? T.CounselCLSNet - T.BilledCounselAttsCLSNet : Currency());
    const Currency Disbs = T.DisbsIPNet + (CLS ? T.DisbsCLSNet : Currency());
    // Net comes from the totals' own billed figure rather than from adding the three columns
    // beside it.
    const Currency Net = CLS ? T.BilledNet() : T.BilledIPNet();
    const Currency VAT = CLS ? T.BilledVAT() : T.BilledIPVAT();
    auto* Row = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(FTree);
    Row->setText(tcDescription, Caption);
    Row->setText(tcTime, Minutes(T.TimeIP + (CLS ? T.TimeCLS : 0)));
    Row->setText(tcProfit, Money(Profit));
    Row->setText(tcCounsel, Money(Counsel));
    Row->setText(tcDisbs, Money(Disbs));
    Row->setText(tcNet, Money(Net));
    Row->setText(tcVAT, Money(VAT));
    Row->setText(tcTotal, Money(Net + VAT));
    for (int Column = tcTime; Column < tcCount; ++Column)
        Row->setTextAlignment(Column, Qt::AlignRight | Qt::AlignVCenter);
}

// Must run before the tree is cleared, as it reads the rows themselves. Only rows with children
// are recorded, since the others cannot be opened.
TTotalsForm::TTreeState TTotalsForm::SaveTreeState() const
{
    TTreeState State;
    ForEachRow(FTree, [&State](QTreeWidgetItem* Row) {
        if (Row->childCount() > 0)
            State.Expanded.insert(RowKey(Row), Row->isExpanded());
    });
    if (const QTreeWidgetItem* Row = FTree->currentItem())
        State.Current = RowKey(Row);
    State.Vertical = FTree->verticalScrollBar()->value();
    State.Horizontal = FTree->horizontalScrollBar()->value();
    return State;
}

// Opens, selects and scrolls the rebuilt rows as they were. A null State means a first filling,
// when only the default depth applies: 1 opens the file and its bills but leaves the parts closed.
void TTotalsForm::RestoreTreeState(const TTreeState* State, int DefaultDepth)
{
    // This local row hides the global Current, the open case, for the rest of the method.
    QTreeWidgetItem* Current = nullptr;
    ForEachRow(FTree, [&](QTreeWidgetItem* Row) {
        const QString Key = State ? RowKey(Row) : QString();
        // A row known from before keeps its state; a new one, such as a part just added, follows
        // the default depth.
        if (Row->childCount() > 0)
            Row->setExpanded(State && State->Expanded.contains(Key) ? State->Expanded.value(Key)
                                                                    : RowDepth(Row) <= DefaultDepth);
        if (State && !Current && !State->Current.isEmpty() && Key == State->Current)
            Current = Row;
    });
    if (!State)
        return;
    // Comes before the scroll bars are set, because making a row current can itself scroll the
    // tree.
    if (Current)
        FTree->setCurrentItem(Current);
    // The rows are laid out before the scroll bars take their old places.
    FTree->doItemsLayout();
    FTree->verticalScrollBar()->setValue(State->Vertical);
    FTree->horizontalScrollBar()->setValue(State->Horizontal);
}

// Rebuilds the whole tree from a result: save the state, clear, add rows from the top down, then
// restore. It serves both new results and redraws by Refill.
void TTotalsForm::ShowResult(const TCalcGroup& Result)
{
    ++FResults;
    // The first figures open the tree to the view's depth; later ones keep
    // what the user opened, closed, chose and scrolled to.
    std::optional<TTreeState> Kept;
    if (FTree->topLevelItemCount() > 0)
        Kept = SaveTreeState();
    // Painting stays off until the state is restored, so the user does not see the tree empty or
    // collapsed in between.
    FTree->setUpdatesEnabled(false);
    FTree->clear();
    const int View = FViewBox->currentIndex();
    AddRow(nullptr, QStringLiteral("Whole file"), Result.Totals());
    QTreeWidgetItem* File = FTree->topLevelItem(0);
    const TFile* CaseFile = Current->MyFile();
    for (size_t B = 0; B < Result.Bills().size(); ++B) {
        const TBillCalc& Bill = *Result.Bills()[B];
        AddRow(File, QStringLiteral("Bill %1").arg(B + 1), Bill.Totals);
        if (View == tvBills)
            continue;
        // AddRow returns nothing, so the bill's row is fetched as the last child just added. The
        // part's row below is found in the same way.
        QTreeWidgetItem* BillRow = File->child(File->childCount() - 1);
        for (const auto& Part : Bill.Parts) {
            // The calculation holds only the part's index, so its description is looked up in the
            // bill. With no bill or a negative index the row is captioned "Part" and gets no
            // sections, as their captions need the source.
            const TPart* Source = Bill.Bill && Part->PartIndex >= 0
                                      ? dynamic_cast<const TPart*>(Bill.Bill->Parts()->GetItem(Part->PartIndex))
                                      : nullptr;
            AddRow(BillRow, Source ? Source->DescriptionWithPartNo() : QStringLiteral("Part"), Part->Totals);
            if (View != tvSections || !Source)
                continue;
            QTreeWidgetItem* PartRow = BillRow->child(BillRow->childCount() - 1);
            // Puts a single section into empty totals, so its row goes through the same sums in
            // AddRow as a part, a bill or the file.
            const auto Section = [&](const QString& Caption, const TCalcSection& S) {
                TTotals T;
                T.Add(S);
                AddRow(PartRow, Caption, T);
            };
            // Steps are matched with the part's procedural steps by position, so both lists must
            // be in the same order or the figures would appear under the wrong descriptions.
            for (size_t I = 0; I < Part->Steps.size(); ++I)
                Section(DescriptionOf(Source->ProceduralSteps()->GetItem(static_cast<int>(I))), *Part->Steps[I]);
            for (size_t I = 0; I < Part->Parties.size(); ++I)
                Section(QStringLiteral("Party work %1").arg(I + 1), *Part->Parties[I]);
            // These two rows are added for each part shown by section, even when their figures are
            // nil.
            Section(QStringLiteral("Other work"), Part->Work);
            Section(QStringLiteral("Costs of assessment"), Part->Costs);
        }
    }
    (void)CaseFile;
    // In the sections view the parts start closed. The other views have nothing below a part, so a
    // depth of 2 opens everything.
    RestoreTreeState(Kept ? &*Kept : nullptr, View == tvSections ? 1 : 2);
    FTree->setUpdatesEnabled(true);
}

// Redraws from the last result without calculating again, and does nothing before the first result
// has arrived.
void TTotalsForm::Refill()
{
    if (FHub)
        if (const TCalcGroup* Last = FHub->Totals().Thread().LastResult())
            ShowResult(*Last);
}

// The total of the "Whole file" row as displayed, VAT included and legal aid according to its
// switch. Empty until a result has been shown.
QString TTotalsForm::FileTotalText() const
{
    const QTreeWidgetItem* File = FTree->topLevelItem(0);
    return File ? File->text(tcTotal) : QString();
}

// Both functions keep a reference to Slot, so the variable passed in must live as long as the hub
// may call them. Slot is null while there is no window, and a change of fee earners is then
// ignored.
void RegisterTotalsWindow(TUI& Hub, TTotalsForm*& Slot)
{
    Hub.RegisterOpener(wtTotals, [&Slot] { TkrModeless::CreateSingleInstance(Slot, wtTotals); });
    Hub.OnFeeEarnersChanged = [&Slot] {
        if (Slot)
            Slot->UpdateFeeEarners();
    };
}
