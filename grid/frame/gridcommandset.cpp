/*
 * Builds the object that answers a grid frame's list-changing commands and binds it to that frame.
 * The constructor names the object, then connects the frame's actions, the grid's events and the
 * cell rules, so that user input arrives at the handler methods through lambdas. The set is a
 * child of the frame, which both owns it and lets Of find it again by name. Handlers reach the
 * rows through the frame reference F and the rest of the program through the hub, which may be
 * absent.
 */
#include "grid/frame/gridcommandset.h"

#include "hub/commandhub.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridframeutil.h"
#include "grid/frame/gridsettingsforms.h"
#include "grid/frame/krgrid.h"
#include "grid/settings/gridcolitem.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

namespace {

// Shared by the constructor and Of; the lookup depends on both using the same text.
constexpr const char* GridCommandsName = "GridCommands";

} // namespace

namespace kr {

void AttachGridCommands(TkrGrid& Frame)
{
    // The pointer is not kept here: the constructor passes the frame as QObject parent, so the
    // frame deletes the set along with its other children.
    new TkrGridCommands(Frame);
}

} // namespace kr

TkrGridCommands::TkrGridCommands(TkrGrid& Frame) : QObject(&Frame), F(Frame)
{
    setObjectName(QLatin1String(GridCommandsName));
    ConnectActions();
    ConnectGridEvents();
    ConnectCellRules();
}

TkrGridCommands::~TkrGridCommands() = default;

// Searches direct children only, so a set belonging to a frame nested deeper is not returned by
// mistake. The result is null when no set has been attached. No other direct child should carry
// this name, as the name identifies the set.
TkrGridCommands* TkrGridCommands::Of(const TkrGrid& Frame)
{
    return Frame.findChild<TkrGridCommands*>(QLatin1String(GridCommandsName), Qt::FindDirectChildrenOnly);
}

TCommandHub* TkrGridCommands::Hub() const
{
    return kr::FrameHub();
}

// Without a hub the answer is false, so commands are not held back.
bool TkrGridCommands::Saving() const
{
    TCommandHub* H = Hub();
    return H && H->FileIsSaving(true);
}

QList<TkrObj*> TkrGridCommands::Selection() const
{
    QList<TkrObj*> Result;
    for (TGridRowItem* Row : F.SelectedObjects())
        if (auto* Obj = dynamic_cast<TkrObj*>(Row))
            Result.append(Obj);
    return Result;
}

void TkrGridCommands::ConnectActions()
{
    // Actions the frame did not create are skipped. Passing this as the context ends each
    // connection when the set is destroyed, and the inner lambda drops the checked flag, as the
    // handlers take no argument.
    const auto On = [this](QAction* Action, void (TkrGridCommands::*Handler)()) {
        if (Action)
            connect(Action, &QAction::triggered, this, [this, Handler] { (this->*Handler)(); });
    };
    On(F.aAddItem, &TkrGridCommands::aAddItemExecute);
    On(F.aInsertitem, &TkrGridCommands::aInsertitemExecute);
    On(F.aEditItem, &TkrGridCommands::aEditItemExecute);
    On(F.aDeleteItem, &TkrGridCommands::aDeleteItemExecute);
    On(F.aCut, &TkrGridCommands::aCutExecute);
    On(F.aCopy, &TkrGridCommands::aCopyExecute);
    On(F.aPaste, &TkrGridCommands::aPasteExecute);
    On(F.aMerge, &TkrGridCommands::aMergeExecute);
    On(F.aSplit, &TkrGridCommands::aSplitExecute);
    On(F.aMoveUp, &TkrGridCommands::aMoveUpExecute);
    On(F.aMoveDown, &TkrGridCommands::aMoveDownExecute);
    On(F.aExportGrid, &TkrGridCommands::aExportGridExecute);
    On(F.aCharMap, &TkrGridCommands::aCharMapExecute);
    On(F.MarkAssessedAsDrawnMenu, &TkrGridCommands::MarkAssessedAsDrawnMenuClick);
    On(F.SetDateIndexMenu, &TkrGridCommands::SetDateIndexMenuClick);
    // Every property action runs the hub's marking of its property.
    for (QAction* Action : F.GridActionList())
        if (TkrGrid::ActionCategory(Action) == QLatin1String("Properties"))
            connect(Action, &QAction::triggered, this, [this, Action] { RunProperty(Action->objectName()); });
}

// Assigns the events for editing, undo, keys and right clicks. TkrGrid::ConnectGridEvents assigns
// a different set of events on the same grid; assigning one in both places would leave only the
// later handler.
void TkrGridCommands::ConnectGridEvents()
{
    TObjectGrid* G = F.Grid();
    G->OnSetEditText = [this](TObjectGrid*, TGridColItem* Col, TGridRowItem* Row, const QString& Old, QString& New) {
        return FGridOnSetEditText(Col, Row, Old, New);
    };
    G->OnSaveForUndo = [this](TObjectGrid*, TGridUndoType Kind, TGridRowItem* Row, TGridColItem* Col,
                              const QString& Old, const QString& New) { FGridSaveForUndo(Kind, Row, Col, Old, New); };
    G->OnSetEditItem = [this](TObjectGrid*, TGridColItem* Col, QString& Text, int& Index, bool&) {
        FGridSetEditItem(Col, Text, Index);
    };
    G->OnKeyPress = [this](QObject*, QChar& Key) { FGridKeyPress(Key); };
    G->OnLookupComboKeyCode = [this](int ColType, const QString& Code, QString& Decoded) {
        return FGridLookupComboKeyCode(ColType, Code, Decoded);
    };
    G->OnRightClick = [this](TObjectGrid*, TGridColItem* Col, TGridRowItem* Row, Qt::KeyboardModifiers Mods) {
        FGridRightClick(Col, Row, Mods);
    };
    // A right click on a routine count opens no menu.
    G->OnPopUpMenuPopUp = [](TObjectGrid*, TGridColItem* Col, TGridRowItem* Row, QMenu*, bool& Allow) {
        // With no column the kind becomes -1. Allow is only ever cleared here, so in other cases
        // the value the grid passed in stands.
        const int T = Col ? Col->ColType() : -1;
        if (Row && (T == cgcTC || T == cgcLO || T == cgcLI || T == cgcrLO || T == cgcEmail)
            && Row->ClassType().InheritsFrom(u"TRoutine"))
            Allow = false;
    };
}
