// The pop-up menu's "Copy To" and "Move To" targets, the date index of
// attendances of the same date, and the right-click guard.

#include "grid/frame/gridcommandset.h"

#include "app/hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/framework/karvell.h"
#include "core/model/krdate.h"
#include "core/work/attendance.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridsettingsforms.h"
#include "grid/frame/krgrid.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

namespace {

struct TMenuTarget
{
    const char16_t* Caption;
    TkrDataType DataType;
};

constexpr TMenuTarget AttsMenuTargets[] = {
    {u"Procedural Step...", dtProcStepAtts},
    {u"Party Attendances...", dtPartyWorkAtts},
    {u"Party Long Telephone Calls...", dtPartyWorkLongTCs},
    {u"Party Long Letters Out...", dtPartyWorkLongLOs},
    {u"Party Long Emails...", dtPartyWorkLongEOs},
    {u"Party Long Letters In...", dtPartyWorkLongLIs},
    {u"Party Preparation...", dtPartyWorkPrep},
    {u"Party Miscellaneous Attendances...", dtPartyWorkMisc},
    {u"Documents", dtDocuments},
    {u"Travelling & Waiting", dtTWAtts},
    {u"Costs of Assessment", dtCostsAtts},
    {u"Pending Work", dtPendingAtts},
};

constexpr TMenuTarget DisbsMenuTargets[] = {
    {u"Procedural Step...", dtProcStepDisbs},
    {u"Party Disbursements...", dtPartyWorkDisbs},
    {u"Miscellaneous Disbursements", dtMiscDisbs},
    {u"Costs of Assessment", dtCostsDisbs},
    {u"Pending Work", dtPendingDisbs},
};

} // namespace

void TkrGridCommands::FillCopyMoveMenus()
{
    const TkrDataType T = F.ListDataType();
    const bool Atts = TUndoUIService::IsAttendanceType(T);
    const bool Disbs = TUndoUIService::IsDisbursementType(T);
    const bool Steps = T == dtProcSteps || T == dtBillProcs;
    TBill* Bill = Current->Bill();
    TCommandHub* H = Hub();
    const bool Excluded = T == dtPartAtts || T == dtPartDisbs || T == dtAssortedAtts || T == dtPendingAtts
                          || T == dtPendingDisbs || T == dtSuccessFeeDisbs;
    const QList<TkrObj*> Objects = Selection();
    const bool Budgeting = Karvell->BudgetEdition();
    const bool Show = (Atts || Disbs || Steps) && Bill && !Excluded && !Objects.isEmpty()
                      && !(H && H->WorkForAllParts()) && !(Budgeting && T == dtEmbeddedDisbs);
    F.CopyToMenu->menuAction()->setVisible(Show);
    F.MoveToMenu->menuAction()->setVisible(Show);
    F.CopyMoveDivider->setVisible(Show);
    if (!Show)
        return;
    // The parts that hold the selection take no move.
    QList<const TPart*> Owners;
    for (TkrObj* Object : Objects)
        if (auto* Part = dynamic_cast<const TPart*>(Object->FindOwner(u"TPart")))
            Owners.append(Part);
    for (const bool Copy : {true, false}) {
        QMenu* Menu = Copy ? F.CopyToMenu : F.MoveToMenu;
        Menu->clear();
        if (T != dtEmbeddedDisbs || Steps) {
            QMenu* Parts = Menu->addMenu(QStringLiteral("Part"));
            for (int I = 0; I < Bill->Parts()->Count(); ++I) {
                QAction* Item = Parts->addAction(QStringLiteral("Part %1").arg(I + 1));
                Item->setData(I);
                if (!Copy && Owners.contains(dynamic_cast<const TPart*>(Bill->Parts()->GetItem(I))))
                    Item->setEnabled(false);
                connect(Item, &QAction::triggered, this, [this, Copy, I] { Copy ? CopyToPart(I) : MoveToPart(I); });
            }
        }
        if (Steps || Budgeting)
            continue;
        Menu->addSeparator();
        const auto AddTargets = [&](const auto& Targets) {
            for (const TMenuTarget& Target : Targets) {
                QAction* Item = Menu->addAction(QString::fromUtf16(Target.Caption));
                Item->setData(static_cast<int>(Target.DataType));
                const TkrDataType Location = Target.DataType;
                connect(Item, &QAction::triggered, this,
                        [this, Copy, Location] { Copy ? CopyToLocation(Location) : MoveToLocation(Location); });
            }
        };
        if (Atts)
            AddTargets(AttsMenuTargets);
        else
            AddTargets(DisbsMenuTargets);
    }
}

void TkrGridCommands::SetDateIndexMenuClick()
{
    TObjectGrid* G = F.Grid();
    F.HideEditor();
    G->SetDisableEditControl(true);
    TCommandHub* H = Hub();
    if (H)
        H->BeginUpdate();
    const auto Finally = qScopeGuard([H, G] {
        if (H)
            H->EndUpdate();
        G->SetDisableEditControl(false);
        UI->UpdateVisibleColumn(cgcIndex);
    });
    SaveForUndo(udSetindex, nullptr, nullptr, QString(), QString(), QString(), false);
    TGridList* Rows = F.GridRows();
    if (!Rows)
        return;
    TAttendance* RunStart = nullptr;
    TAttendance* Previous = nullptr;
    int Index = 1;
    for (int I = 0; I < Rows->Count(); ++I) {
        auto* Att = dynamic_cast<TAttendance*>(Rows->GetItem(I));
        if (!Att)
            continue;
        if (Previous && Att->DateF()->DateStr().compare(Previous->DateF()->DateStr(), Qt::CaseInsensitive) == 0) {
            if (Index == 1)
                RunStart->SetWorkIndex(1);
            Att->SetWorkIndex(++Index);
        } else {
            RunStart = Att;
            Index = 1;
        }
        Previous = Att;
    }
}
