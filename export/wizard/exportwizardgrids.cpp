// The wizard's part assignment grids: one row per exported part of the
// bill, saying how the part goes into one kind of document. Every edit is
// stored at once in the part's export settings.

#include "export/wizard/exportwizard.h"

#include "hub/commandhub.h"
#include "hub/picklists.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/krlist.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// Builds, fills and edits the seven part assignment tables, all through one set of functions that
// take the grid as a parameter. BuildGridPage must run first, since most of the other functions
// use the table it records; FillGrid then makes the rows once and leaves each part's index on the
// row's first cell. An edit runs from the delegate's editor to a Grid... event, which finds the
// part by that index, writes its export settings and then redraws the affected cells. ColumnKind
// tells what a column means in a given grid, so the rest of the code asks for kinds, not column
// numbers. The wizard counts rows from 1 while Qt counts from 0, hence the conversions by one.
constexpr int PartIndexRole = Qt::UserRole + 1;
// The upper limit is shared by the spin box and by both functions that store a part number, so
// stepping and typing accept the same range.
constexpr int MaxPartNo = 1000;

// The order is part of the stored data: a position here is cast to TCasePlanPartType when an item
// is chosen, and the stored kind is used as an index to find the name again. Reordering or
// inserting a name would change what existing settings show.
const QStringList& CasePlanPartNames()
{
    static const QStringList Names = {QStringLiteral("Pre Case Plan Work Done"),
                                      QStringLiteral("Post Case Plan Work Done"),
                                      QStringLiteral("Post Case Plan Future Work"),
                                      QStringLiteral("Previous Solicitors (Events)"),
                                      QStringLiteral("Escaped Costs (Events)")};
    return Names;
}

QString YesNo(bool Value)
{
    return Value ? QStringLiteral("Yes") : QStringLiteral("No");
}

// The settings each grid edits.
using G = TExportWizard::TAssignmentGrid;

// The Claim1 and CCMS grids read the same setting, so a part has one export kind for both. A grid
// without a case of its own falls through to the electronic bill's setting; a new grid therefore
// needs a case here and in the matching setter.
TExportType ExportKindOf(const TPartExportSettings& S, G Grid)
{
    switch (Grid) {
    case TExportWizard::agBill:
        return S.BillExport();
    case TExportWizard::agClaim1:
    case TExportWizard::agCCMS:
        return S.CLAIM1Export();
    case TExportWizard::agCasePlan:
        return S.CasePlanExport();
    case TExportWizard::agFRC:
        return S.FRCExport();
    case TExportWizard::agBreakdown:
        return S.BreakdownExport();
    default:
        return S.JBillExport();
    }
}

void SetExportKindOf(TPartExportSettings& S, G Grid, TExportType Value)
{
    switch (Grid) {
    case TExportWizard::agBill:
        return S.SetBillExport(Value);
    case TExportWizard::agClaim1:
    case TExportWizard::agCCMS:
        return S.SetCLAIM1Export(Value);
    case TExportWizard::agCasePlan:
        return S.SetCasePlanExport(Value);
    case TExportWizard::agFRC:
        return S.SetFRCExport(Value);
    case TExportWizard::agBreakdown:
        return S.SetBreakdownExport(Value);
    default:
        return S.SetJBillExport(Value);
    }
}

// The CCMS and FRC grids have no part number column, so they report 0, which callers treat as no
// number chosen.
int32_t PartNoOf(const TPartExportSettings& S, G Grid)
{
    switch (Grid) {
    case TExportWizard::agBill:
        return S.BillExportPart();
    case TExportWizard::agClaim1:
        return S.CLAIM1ExportPart();
    case TExportWizard::agCasePlan:
        return S.CasePlanExportPart();
    case TExportWizard::agBreakdown:
        return S.BreakdownExportPart();
    case TExportWizard::agJBill:
        return S.JBillExportPart();
    default:
        return 0;
    }
}

// Does nothing for the CCMS and FRC grids, mirroring PartNoOf, which has no number to read for
// them.
void SetPartNoOf(TPartExportSettings& S, G Grid, int32_t Value)
{
    switch (Grid) {
    case TExportWizard::agBill:
        return S.SetBillExportPart(Value);
    case TExportWizard::agClaim1:
        return S.SetCLAIM1ExportPart(Value);
    case TExportWizard::agCasePlan:
        return S.SetCasePlanExportPart(Value);
    case TExportWizard::agBreakdown:
        return S.SetBreakdownExportPart(Value);
    case TExportWizard::agJBill:
        return S.SetJBillExportPart(Value);
    default:
        return;
    }
}

// The FRC and breakdown grids have no narrative column but would fall into the default case and
// get the electronic bill's value. Callers therefore check first that the grid has the column, as
// FillGrid does through ColumnOf.
TPartNarrativeAssignment NarrativeOf(const TPartExportSettings& S, G Grid)
{
    switch (Grid) {
    case TExportWizard::agBill:
        return S.BillPartNarrativeAssignment();
    case TExportWizard::agClaim1:
    case TExportWizard::agCCMS:
        return S.CLAIM1PartNarrativeAssignment();
    case TExportWizard::agCasePlan:
        return S.CasePlanPartNarrativeAssignment();
    default:
        return S.JBillPartNarrativeAssignment();
    }
}

void SetNarrativeOf(TPartExportSettings& S, G Grid, TPartNarrativeAssignment Value)
{
    switch (Grid) {
    case TExportWizard::agBill:
        return S.SetBillPartNarrativeAssignment(Value);
    case TExportWizard::agClaim1:
    case TExportWizard::agCCMS:
        return S.SetCLAIM1PartNarrativeAssignment(Value);
    case TExportWizard::agCasePlan:
        return S.SetCasePlanPartNarrativeAssignment(Value);
    default:
        return S.SetJBillPartNarrativeAssignment(Value);
    }
}

// A pick-list cell shows an item; a spin cell a part number. The editor
// stores through the wizard's events.
class TPartSpin final : public QSpinBox
{
public:
    // Stepped is called with the new value after each step; the range keeps that value between 1
    // and MaxPartNo.
    TPartSpin(QWidget* Parent, std::function<void(int)> Stepped) : QSpinBox(Parent), FStepped(std::move(Stepped))
    {
        setRange(1, MaxPartNo);
        setSingleStep(1);
    }
    // Qt routes the arrow buttons, the arrow keys and the wheel through here, but not typed
    // digits, which are stored later by setModelData.
    void stepBy(int Steps) override
    {
        // The base class must step first, so that value() is the new, range-limited number: at
        // 1000 a step up reports 1000 again.
        QSpinBox::stepBy(Steps);
        FStepped(value());
    }

private:
    std::function<void(int)> FStepped;
};

// Chooses the editor by column, a spin box for the part number and a combo box for the rest, and
// hands results to the wizard instead of writing them into the table's model. The wizard then sets
// the cell text itself, so the cells follow what was stored.
class TAssignmentDelegate final : public QStyledItemDelegate
{
public:
    TAssignmentDelegate(TExportWizard* Wizard, G Grid, std::function<bool(int)> IsPartNo,
                        std::function<QStringList(int)> Items, QObject* Parent)
        : QStyledItemDelegate(Parent), FWizard(Wizard), FGrid(Grid), FIsPartNo(std::move(IsPartNo)),
          FItems(std::move(Items))
    {
    }

    // Returning no editor is how a cell is kept read-only, whichever trigger asked for it. The row
    // is fixed when the editor opens and is already in the wizard's count from 1.
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem&, const QModelIndex& Index) const override
    {
        const int Row = Index.row() + 1;
        const int Col = Index.column();
        if (!FWizard->GridCanEditCell(FGrid, Row, Col))
            return nullptr;
        if (FIsPartNo(Col))
            return new TPartSpin(Parent, [W = FWizard, Grid = FGrid, Row](int Value) {
                W->GridSpinClick(Grid, Row, Value);
            });
        auto* Combo = new QComboBox(Parent);
        Combo->addItems(FItems(Col));
        // The activated signal comes only from a user's choice, so setting the current item in
        // setEditorData stores nothing.
        QObject::connect(Combo, &QComboBox::activated, Combo,
                         [this, Combo, Row, Col](int Item) {
                             FWizard->GridComboChange(FGrid, Col, Row, Item, Combo->itemText(Item));
                             // Qt calls createEditor as a const method, but emitting closeEditor
                             // needs a non-const object. No commitData is sent, because
                             // GridComboChange has already stored the choice.
                             auto* Self = const_cast<TAssignmentDelegate*>(this);
                             emit Self->closeEditor(Combo);
                         });
        return Combo;
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Index) const override
    {
        const QString Text = Index.data().toString();
        // TPartSpin has no Q_OBJECT macro, so qobject_cast cannot identify it and dynamic_cast is
        // used.
        if (auto* Spin = dynamic_cast<TPartSpin*>(Editor)) {
            const QSignalBlocker Block(Spin);
            // An empty cell converts to 0 and is raised to 1, the lowest number the spin box
            // allows.
            Spin->setValue(std::max(1, Text.toInt()));
        } else if (auto* Combo = qobject_cast<QComboBox*>(Editor)) {
            // A text that is not in the list gives -1, which leaves the combo box with nothing
            // selected instead of suggesting a wrong item.
            Combo->setCurrentIndex(Combo->findText(Text));
        }
    }
    void setModelData(QWidget* Editor, QAbstractItemModel*, const QModelIndex& Index) const override
    {
        // A pick list stores when its item is chosen; a part number when
        // typing ends.
        if (auto* Spin = dynamic_cast<TPartSpin*>(Editor))
            FWizard->GridEditCellDone(FGrid, Index.row() + 1, Spin->text());
    }
    void updateEditorGeometry(QWidget* Editor, const QStyleOptionViewItem& Option, const QModelIndex&) const override
    {
        Editor->setGeometry(Option.rect);
    }

private:
    TExportWizard* FWizard;
    G FGrid;
    // These two callbacks stand in for the wizard's private ColumnKind and PickList, which this
    // class cannot call itself. Items are asked for each time an editor opens, so lists filled
    // after the delegate was made are still seen.
    std::function<bool(int)> FIsPartNo;
    std::function<QStringList(int)> FItems;
};

} // namespace

// The columns of each grid after "KR Part".
TExportWizard::TGridColumn TExportWizard::ColumnKind(TAssignmentGrid Grid, int Col) const
{
    // One entry per grid, in the order of TAssignmentGrid, with the columns from left to right.
    // The captions passed to BuildGridPage must follow the same order, or a heading would stand
    // over another column's values.
    static const std::vector<TGridColumn> Columns[agCount] = {
        {gcKRPart, gcExportTo, gcExportPartNo, gcDefaultCategory, gcPartNarrative, gcLASch},
        {gcKRPart, gcExportTo, gcExportPartNo, gcPartNarrative},
        {gcKRPart, gcExportTo, gcPartNarrative},
        {gcKRPart, gcExportTo, gcExportPartNo, gcDefaultCategory, gcPartNarrative, gcCasePlanPart, gcListHearings},
        {gcKRPart, gcExportTo},
        {gcKRPart, gcExportTo, gcExportPartNo},
        {gcKRPart, gcExportTo, gcExportPartNo, gcPartNarrative},
    };
    const auto& List = Columns[Grid];
    // An unknown column is answered as gcKRPart, which GridCanEditCell refuses and for which
    // PickList is empty, so a bad column number leads to no edit.
    return Col >= 0 && Col < int(List.size()) ? List[Col] : gcKRPart;
}

// The search starts at 1, so gcKRPart is never found. The narrative column, for example, is 5-1=4
// in the case plan grid, 2 in the CCMS grid and -1 in the FRC grid; SetCell takes -1 as nothing to
// show.
int TExportWizard::ColumnOf(TAssignmentGrid Grid, TGridColumn Kind) const
{
    for (int c = 1; c < FGrids[Grid].Table->columnCount(); ++c)
        if (ColumnKind(Grid, c) == Kind)
            return c;
    return -1;
}

// The position of an item matters as much as its text, because GridComboChange stores by position.
// A change of order here needs the same change there.
QStringList TExportWizard::PickList(TAssignmentGrid Grid, int Col) const
{
    switch (ColumnKind(Grid, Col)) {
    case gcExportTo:
        return kr::GetExportPartNames(Grid == agCCMS || Grid == agFRC);
    case gcDefaultCategory:
        return FGrids[Grid].Categories;
    case gcPartNarrative:
        return FGrids[Grid].Narratives;
    // Yes comes first here but second for the hearings column below, so item 0 means yes for one
    // and no for the other; GridComboChange tests each accordingly.
    case gcLASch:
        return {QStringLiteral("Yes"), QStringLiteral("No")};
    case gcCasePlanPart:
        return CasePlanPartNames();
    case gcListHearings:
        return {QStringLiteral("No"), QStringLiteral("Yes")};
    default:
        return {};
    }
}

// The page must already have a layout, and the table starts without rows; FillGrid adds them.
void TExportWizard::BuildGridPage(TAssignmentGrid Grid, QWidget* Page, const QStringList& Columns)
{
    static const char* const Names[agCount] = {"BillGrid",     "Claim1Grid",    "CCMSGrid", "CasePlanGrid",
                                               "FRCGrid",      "BreakdownGrid", "JBillGrid"};
    auto* Table = new QTableWidget(0, int(Columns.size()), Page);
    Table->setObjectName(QString::fromLatin1(Names[Grid]));
    Table->setHorizontalHeaderLabels(Columns);
    Table->verticalHeader()->hide();
    Table->verticalHeader()->setDefaultSectionSize(21);
    Table->horizontalHeader()->setFixedHeight(36);
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->setColumnWidth(0, 80);
    // ColumnKind is used here because ColumnOf reads the recorded table pointer, which is not set
    // until the end of this function.
    for (int c = 1; c < Table->columnCount(); ++c)
        Table->setColumnWidth(c, ColumnKind(Grid, c) == gcExportPartNo || ColumnKind(Grid, c) == gcLASch ? 100 : 150);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The arrows move between cells; Tab goes on to the wizard's buttons, so
    // that the page can be left from the keyboard.
    Table->setTabKeyNavigation(false);
    Table->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::DoubleClicked);
    // The table does not take ownership of a delegate it is given, so the table is also passed as
    // its parent and deletes it.
    Table->setItemDelegate(new TAssignmentDelegate(
        this, Grid, [this, Grid](int Col) { return ColumnKind(Grid, Col) == gcExportPartNo; },
        [this, Grid](int Col) { return PickList(Grid, Col); }, Table));
    // One click opens the cell's editor.
    connect(Table, &QTableWidget::cellClicked, this, [this, Table, Grid](int Row, int Col) {
        QTableWidgetItem* Item = Table->item(Row, Col);
        // Asking first avoids requesting an editor that createEditor would refuse.
        if (Item && GridCanEditCell(Grid, Row + 1, Col))
            Table->editItem(Item);
    });
    Page->layout()->addWidget(Table);
    FGrids[Grid].Table = Table;
}

// Finds the part through the index kept on the row, not through the row number, since parts that
// are not exported have no row. Callers must handle null, which is the answer for a missing bill,
// a row out of range, a row without an index and an index the part list no longer holds.
TPart* TExportWizard::RowPart(TAssignmentGrid Grid, int Row) const
{
    QTableWidget* Table = FGrids[Grid].Table;
    if (!FBill || Row < 1 || Row > Table->rowCount())
        return nullptr;
    const QTableWidgetItem* First = Table->item(Row - 1, gcKRPart);
    if (!First || !First->data(PartIndexRole).isValid())
        return nullptr;
    const int Index = First->data(PartIndexRole).toInt();
    TkrDataList* Parts = FBill->Parts();
    if (Index < 0 || Index >= Parts->Count())
        return nullptr;
    return dynamic_cast<TPart*>(Parts->GetItem(Index));
}

// The reverse of RowPart: takes an index into the bill's part list, from 0, and gives a row
// counted from 1. It gives -1 for a part with no row in this grid, including when the grid has not
// been filled.
int TExportWizard::RowOfPart(TAssignmentGrid Grid, int PartIndex) const
{
    QTableWidget* Table = FGrids[Grid].Table;
    for (int r = 0; r < Table->rowCount(); ++r)
        if (const QTableWidgetItem* First = Table->item(r, gcKRPart))
            if (First->data(PartIndexRole).isValid() && First->data(PartIndexRole).toInt() == PartIndex)
                return r + 1;
    return -1;
}

// Callers may name a column the grid lacks or a row that does not exist; the call is then ignored,
// which lets shared code serve all seven grids. It changes only the display, never a setting.
void TExportWizard::SetCell(TAssignmentGrid Grid, int Row, TGridColumn Kind, const QString& Text)
{
    const int Col = ColumnOf(Grid, Kind);
    QTableWidget* Table = FGrids[Grid].Table;
    if (Col < 0 || Row < 1 || Row > Table->rowCount())
        return;
    QTableWidgetItem* Item = Table->item(Row - 1, Col);
    if (!Item) {
        Item = new QTableWidgetItem;
        Table->setItem(Row - 1, Col, Item);
    }
    Item->setText(Text);
}

// The cell is blank unless the part goes to a specific part, but the stored number is kept. With 3
// stored, switching to another kind empties the cell and switching back shows 3 again; a stored 0
// is shown as 1.
void TExportWizard::ShowPartNo(TAssignmentGrid Grid, int Row, const TPartExportSettings& S)
{
    const int32_t No = PartNoOf(S, Grid);
    SetCell(Grid, Row, gcExportPartNo,
            ExportKindOf(S, Grid) == etSpecificPart ? QString::number(No <= 0 ? 1 : No) : QString());
}

// The cells that follow an export kind other than Not Exported.
void TExportWizard::ShowFollowers(TAssignmentGrid Grid, int Row, const TPartExportSettings& S)
{
    // Choosing Not Exported blanks only this one cell in the bill grid, so it is the only one to
    // put back.
    if (Grid == agBill)
        SetCell(Grid, Row, gcLASch, YesNo(S.BillCLSSchedule()));
    else if (Grid == agCasePlan) {
        SetCell(Grid, Row, gcDefaultCategory, S.CasePlanDefaultCategory());
        const int Kind = S.CasePlanPart();
        // A stored kind outside the list of names is shown as the first name.
        SetCell(Grid, Row, gcCasePlanPart, CasePlanPartNames().value(Kind, CasePlanPartNames().first()));
        SetCell(Grid, Row, gcListHearings, YesNo(S.CasePlanIncludeHearings()));
    }
}

void TExportWizard::FillGridForPage(int PageIndex)
{
    switch (PageIndex) {
    case wpBillParts:
        return FillBillGrid();
    case wpClaim1Parts:
        return FillClaim1Grid();
    case wpCCMSParts:
        return FillCCMSGrid();
    case wpCasePlanParts:
        return FillCasePlanGrid();
    case wpFRCParts:
        return FillFRCGrid();
    case wpBreakdownParts:
        return FillBreakdownGrid();
    case wpJBillParts:
        return FillJBillGrid();
    default:
        return;
    }
}

// Pick lists are loaded before any row, because the narrative texts shown in the cells come from
// them.
void TExportWizard::FillGrid(TAssignmentGrid Grid)
{
    TGridPage& Page = FGrids[Grid];
    // The rows are built once; later visits to the page keep them, and the edit functions keep the
    // cells up to date.
    if (Page.Filled)
        return;
    QTableWidget* Table = Page.Table;

    // The list begins with this entry, so there is a choice even when no hub is installed.
    Page.Categories = QStringList{QStringLiteral("None")};
    if (TCommandHub* Hub = InstalledHub())
        Hub->GetCategories(Page.Categories);
    Page.Narratives = kr::GetPartNarrativeTypes(Grid == agBill || Grid == agClaim1 || Grid == agCasePlan,
                                                Grid == agBill);
    // The column is hidden, not removed, so the numbers of the columns stay as ColumnKind has
    // them.
    if (Grid == agBill)
        Table->setColumnHidden(ColumnOf(agBill, gcLASch), !Ticked(drCLSSchedule));

    Table->clearContents();
    TkrDataList* Parts = FBill ? FBill->Parts() : nullptr;
    const int Count = Parts ? Parts->Count() : 0;
    // With no parts, a single blank row is shown. It carries no part index, so RowPart finds
    // nothing and no cell in it can be edited.
    if (Count == 0) {
        Table->setRowCount(1);
        for (int c = 0; c < Table->columnCount(); ++c)
            Table->setItem(0, c, new QTableWidgetItem);
        Page.Filled = true;
        return;
    }
    // Painting is held back while the rows are made and must be switched on again after the loop.
    Table->setUpdatesEnabled(false);
    Table->setRowCount(Parts->ExportCount());
    const QStringList ExportTo = PickList(Grid, ColumnOf(Grid, gcExportTo));
    int Row = 1;
    // Row advances only for parts that get a row, and the limit on it keeps the loop inside the
    // rows just allocated.
    for (int i = 0; i < Count && Row <= Table->rowCount(); ++i) {
        auto* Part = dynamic_cast<TPart*>(Parts->GetItem(i));
        // With three parts of which the second is not exported, the rows read Part 1 and Part 3
        // and carry the indexes 0 and 2.
        if (!Part || !Part->Exporting())
            continue;
        const TPartExportSettings& S = *Part->Options()->ExportSettings();
        // Every cell gets an item, even if it stays blank, because the click handler opens an
        // editor only where an item exists.
        for (int c = 0; c < Table->columnCount(); ++c)
            Table->setItem(Row - 1, c, new QTableWidgetItem);
        QTableWidgetItem* First = Table->item(Row - 1, gcKRPart);
        First->setText(QStringLiteral("Part ") + QString::number(i + 1));
        // This index ties the row to its part for RowPart and RowOfPart. It counts from 0, one
        // less than the number in the visible text.
        First->setData(PartIndexRole, i);
        First->setFlags(First->flags() & ~Qt::ItemIsEditable);

        const int Kind = ExportKindOf(S, Grid);
        // The stored kind serves as the position in the pick list; one the list does not hold is
        // shown as the second entry.
        SetCell(Grid, Row, gcExportTo, Kind >= 0 && Kind < ExportTo.size() ? ExportTo[Kind] : ExportTo.value(1));
        ShowPartNo(Grid, Row, S);
        if (Grid == agBill)
            SetCell(Grid, Row, gcDefaultCategory, S.BillDefaultCategory());
        else if (Grid == agCasePlan)
            SetCell(Grid, Row, gcDefaultCategory, S.CasePlanDefaultCategory());
        if (ColumnOf(Grid, gcPartNarrative) >= 0) {
            const int N = NarrativeOf(S, Grid);
            SetCell(Grid, Row, gcPartNarrative,
                    N >= 0 && N < Page.Narratives.size() ? Page.Narratives[N] : Page.Narratives.value(2));
        }
        const bool Exported = Kind != etNotExported;
        if (Grid == agBill)
            SetCell(Grid, Row, gcLASch, Exported ? YesNo(S.BillCLSSchedule()) : QString());
        if (Grid == agCasePlan) {
            SetCell(Grid, Row, gcCasePlanPart,
                    Exported ? CasePlanPartNames().value(S.CasePlanPart(), CasePlanPartNames().first()) : QString());
            SetCell(Grid, Row, gcListHearings, YesNo(S.CasePlanIncludeHearings()));
        }
        if (Grid == agCCMS)
            FOriginalCCMSExport = S.CLAIM1Export();
        ++Row;
    }
    Table->setUpdatesEnabled(true);
    Page.Filled = true;
}

// Decides from the stored settings, not from the cell texts, so a choice in the export column
// unlocks or locks the other cells of its row at once.
bool TExportWizard::GridCanEditCell(TAssignmentGrid Grid, int Row, int Col) const
{
    const TPart* Part = RowPart(Grid, Row);
    if (!Part || Col <= 0)
        return false;
    const TPartExportSettings& S = *Part->Options()->ExportSettings();
    const bool Exported = ExportKindOf(S, Grid) != etNotExported;
    switch (ColumnKind(Grid, Col)) {
    // The export column has to stay open for a part that is Not Exported, as it is the way to turn
    // the export on again.
    case gcExportTo:
    case gcListHearings:
        return true;
    case gcExportPartNo:
        // A number has meaning only for a specific part; for a part going to the next available
        // one the cell stays locked.
        return ExportKindOf(S, Grid) == etSpecificPart;
    case gcDefaultCategory:
    case gcPartNarrative:
    case gcLASch:
    case gcCasePlanPart:
        return Exported;
    default:
        return false;
    }
}

// Stores by the item's position and uses the text only for display, except for the default
// category, which is stored as text. The part is looked up afresh from the row, and a row without
// a part or an item below 0 changes nothing.
void TExportWizard::GridComboChange(TAssignmentGrid Grid, int Col, int Row, int ItemIndex, const QString& Text)
{
    TPart* Part = RowPart(Grid, Row);
    if (!Part || ItemIndex < 0)
        return;
    TPartExportSettings& S = *Part->Options()->ExportSettings();
    switch (ColumnKind(Grid, Col)) {
    case gcExportTo:
        if (Grid == agCCMS) {
            SetExportKindOf(S, Grid, ItemIndex == 0 ? etNotExported
                                     : FOriginalCCMSExport == etSpecificPart ? etSpecificPart
                                                                             : etNextAvailablePart);
        } else if (Grid == agFRC) {
            // Anything but the first item means the next available part, as this grid has no
            // column for a number.
            SetExportKindOf(S, Grid, ItemIndex == 0 ? etNotExported : etNextAvailablePart);
        } else {
            // A position past the last kind used here is dropped before the cast, so neither the
            // setting nor the cell changes.
            if (ItemIndex > etSpecificPart)
                return;
            const auto Kind = TExportType(ItemIndex);
            SetExportKindOf(S, Grid, Kind);
            // ShowPartNo would display 1 for a missing number anyway; storing it makes the setting
            // agree with the cell.
            if (Kind == etSpecificPart && PartNoOf(S, Grid) <= 0)
                SetPartNoOf(S, Grid, 1);
            ShowPartNo(Grid, Row, S);
            // Only the cells are blanked; the settings behind them stay, which is how
            // ShowFollowers can bring the earlier values back when the part is exported again.
            if (Kind == etNotExported) {
                if (Grid == agBill)
                    SetCell(Grid, Row, gcLASch, QString());
                else if (Grid == agCasePlan) {
                    SetCell(Grid, Row, gcDefaultCategory, QString());
                    SetCell(Grid, Row, gcCasePlanPart, QString());
                    SetCell(Grid, Row, gcListHearings, QString());
                }
            } else {
                ShowFollowers(Grid, Row, S);
            }
        }
        SetCell(Grid, Row, gcExportTo, Text);
        return;
    case gcDefaultCategory:
        // Only the bill and case plan grids have this column, so the other branch is always the
        // case plan.
        if (Grid == agBill)
            S.SetBillDefaultCategory(Text);
        else
            S.SetCasePlanDefaultCategory(Text);
        SetCell(Grid, Row, gcDefaultCategory, Text);
        return;
    case gcPartNarrative:
        SetNarrativeOf(S, Grid, TPartNarrativeAssignment(ItemIndex));
        SetCell(Grid, Row, gcPartNarrative, Text);
        return;
    case gcLASch: {
        // The setter stores without marking the file; a change made here is
        // marked, so one made alone is not lost.
        const bool Value = ItemIndex == 0;
        if (S.BillCLSSchedule() != Value) {
            S.SetBillCLSSchedule(Value);
            S.DataChanged();
        }
        SetCell(Grid, Row, gcLASch, YesNo(Value));
        return;
    }
    case gcCasePlanPart:
        if (ItemIndex < CasePlanPartNames().size())
            StoreCasePlanPart(Row, Part, TCasePlanPartType(ItemIndex));
        return;
    case gcListHearings:
        S.SetCasePlanIncludeHearings(ItemIndex == 1);
        SetCell(Grid, Row, gcListHearings, YesNo(ItemIndex == 1));
        return;
    default:
        return;
    }
}

// Stores the kind for one part, sets its hearings choice to suit, and then gives the same kind to
// the parts that share its place in the case plan. Kind must be a valid position in
// CasePlanPartNames, which the caller checks.
void TExportWizard::StoreCasePlanPart(int Row, TPart* Part, TCasePlanPartType Kind)
{
    TPartExportSettings& S = *Part->Options()->ExportSettings();
    S.SetCasePlanPart(Kind);
    SetCell(agCasePlan, Row, gcCasePlanPart, CasePlanPartNames()[Kind]);
    // Hearings are switched off for future work and on for every other kind, replacing what was
    // chosen before; the user can still change the hearings cell afterwards.
    S.SetCasePlanIncludeHearings(Kind != cppPostCasePlanFuture);
    SetCell(agCasePlan, Row, gcListHearings, YesNo(S.CasePlanIncludeHearings()));
    // Without a specific part there is no number to share, so no other part needs to follow.
    if (S.CasePlanExport() != etSpecificPart)
        return;
    // The other parts sent to the same part of the case plan follow.
    auto* Bill = dynamic_cast<TBill*>(Part->FindOwner(u"TBill"));
    if (!Bill)
        return;
    TkrDataList* Parts = Bill->Parts();
    // The search covers the bill's whole part list, not the grid's rows, so a part without a row
    // is updated too.
    for (int i = 0; i < Parts->Count(); ++i) {
        auto* Other = dynamic_cast<TPart*>(Parts->GetItem(i));
        if (!Other || Other == Part)
            continue;
        TPartExportSettings& O = *Other->Options()->ExportSettings();
        // If Part 1 and Part 4 both go to part 2 and Part 3 goes to part 5, a new kind for Part 1
        // is copied to Part 4 and leaves Part 3 alone.
        if (O.CasePlanExport() != etSpecificPart || O.CasePlanExportPart() != S.CasePlanExportPart())
            continue;
        O.SetCasePlanPart(Kind);
        const int OtherRow = RowOfPart(agCasePlan, i);
        if (OtherRow > 0)
            SetCell(agCasePlan, OtherRow, gcCasePlanPart, CasePlanPartNames()[Kind]);
    }
}

// Runs at every step of the spin box, so going from 2 to 5 stores 3, 4 and 5 in turn. A grid
// without a number column and a value outside the range are refused before anything is stored.
void TExportWizard::GridSpinClick(TAssignmentGrid Grid, int Row, int Value)
{
    TPart* Part = RowPart(Grid, Row);
    if (!Part || ColumnOf(Grid, gcExportPartNo) < 0 || Value < 1 || Value > MaxPartNo)
        return;
    TPartExportSettings& S = *Part->Options()->ExportSettings();
    SetPartNoOf(S, Grid, Value);
    SetCell(Grid, Row, gcExportPartNo, QString::number(Value));
    if (Grid != agCasePlan)
        return;
    // A part sent where another already goes takes that part's kind.
    TkrDataList* Parts = FBill->Parts();
    for (int i = 0; i < Parts->Count(); ++i) {
        auto* Other = dynamic_cast<TPart*>(Parts->GetItem(i));
        if (!Other || Other == Part)
            continue;
        const TPartExportSettings& O = *Other->Options()->ExportSettings();
        // The first match in bill order decides. If this part is stepped to 2 and Part 4 already
        // goes to part 2, it takes over Part 4's kind and the search ends.
        if (O.CasePlanExport() == etSpecificPart && O.CasePlanExportPart() == Value) {
            S.SetCasePlanPart(O.CasePlanPart());
            SetCell(Grid, Row, gcCasePlanPart, CasePlanPartNames().value(O.CasePlanPart()));
            return;
        }
    }
}

void TExportWizard::GridEditCellDone(TAssignmentGrid Grid, int Row, const QString& Text)
{
    TPart* Part = RowPart(Grid, Row);
    if (!Part || ColumnOf(Grid, gcExportPartNo) < 0)
        return;
    TPartExportSettings& S = *Part->Options()->ExportSettings();
    // Only a part number the spin edit could show is stored: nothing below 1
    // or above its range, and no number too long to hold.
    bool Ok = false;
    const int Value = Text.trimmed().toInt(&Ok, 10);
    if (Ok && Value >= 1 && Value <= MaxPartNo)
        SetPartNoOf(S, Grid, Value);
    // The cell is redrawn from the setting whether or not the text was accepted: with 4 stored,
    // entering 7 shows 7, while 0 or 1200 brings back 4.
    ShowPartNo(Grid, Row, S);
}
