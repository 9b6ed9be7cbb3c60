// The frame's property toggles: each property action marks the selection
// through the hub, and the properties column of every grid is redrawn.

#include "grid/frame/gridcommandset.h"

#include "hub/commandhub.h"
#include "hub/gridproperties.h"
#include "core/bill/budgetphase.h"
#include "core/bill/cbcalc.h"
#include "grid/frame/gridsettingsforms.h"
#include "grid/frame/krgrid.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QAction>

// Looks the action name up in four tables in turn: plain marks, recoverability, part work types
// and budget phase types. The first hit calls the hub with the selection and ends the search, so a
// name repeated in a later table would have no effect there.
void TkrGridCommands::RunProperty(const QString& Action)
{
    if (Saving())
        return;
    TCommandHub* H = Hub();
    if (!H)
        return;
    const QList<TkrObj*> Objects = Selection();
    // Made before the lookup, so the column is redrawn on each way out from here, an unknown name
    // included.
    const auto Finally = qScopeGuard([H] { H->UpdateVisibleColumn(cgcProperties); });
    using TMark = void (TCommandHub::*)(const QList<TkrObj*>&);
    // The tables are static and built on the first call that gets this far. Each entry is a hub
    // method taking the selection alone, so a new plain toggle needs just a row here.
    static const QHash<QString, TMark> Toggles = {
        {QStringLiteral("aDrawAttention"), &TCommandHub::MarkAttention},
        {QStringLiteral("aExclude"), &TCommandHub::MarkExcluded},
        {QStringLiteral("aEstimated"), &TCommandHub::MarkEstimated},
        {QStringLiteral("aAdditionalInfo"), &TCommandHub::MarkAdditionalInfo},
        {QStringLiteral("aPrintout"), &TCommandHub::MarkPrintout},
        {QStringLiteral("aCLS"), &TCommandHub::MarkCLS},
        {QStringLiteral("aLeadingCounsel"), &TCommandHub::MarkLeadingCounsel},
        {QStringLiteral("aExpertFees"), &TCommandHub::MarkExpertFees},
        {QStringLiteral("aExpertRateAuthorised"), &TCommandHub::MarkExpertRateAuthorised},
        {QStringLiteral("aPaid"), &TCommandHub::MarkPaid},
        {QStringLiteral("aInvoice"), &TCommandHub::MarkInvoice},
        {QStringLiteral("aReceipt"), &TCommandHub::MarkReceipt},
        {QStringLiteral("aCourtFees"), &TCommandHub::MarkCourtFees},
        {QStringLiteral("aPreAgreed"), &TCommandHub::MarkPreAgreed},
        {QStringLiteral("aPrivate"), &TCommandHub::MarkPrivate},
        {QStringLiteral("aVatEnabled"), &TCommandHub::MarkVatEnabled},
        {QStringLiteral("aClient"), &TCommandHub::MarkClient},
        {QStringLiteral("aCounselFGF"), &TCommandHub::MarkFGFCounsel},
        {QStringLiteral("aFullDetails"), &TCommandHub::MarkFullDetails},
        {QStringLiteral("aSFLimit"), &TCommandHub::MarkSFLimit},
        {QStringLiteral("aEventsCounselFGF"), &TCommandHub::MarkEventsCounselFGF},
    };
    if (const auto Found = Toggles.constFind(Action); Found != Toggles.constEnd()) {
        (H->**Found)(Objects);
        return;
    }
    // One hub method serves these four actions; the number is what tells them apart.
    static const QHash<QString, int32_t> Recoverability = {
        {QStringLiteral("aRecoverabilityGreen"), 100},
        {QStringLiteral("aRecoverabilityYellow"), 50},
        {QStringLiteral("aRecoverabilityRed"), 0},
        {QStringLiteral("aRecoverabilitySC"), -1},
    };
    if (const auto Found = Recoverability.constFind(Action); Found != Recoverability.constEnd()) {
        H->MarkRecoverability(Objects, *Found);
        return;
    }
    // Two action names can lead to the same type: aPartPreBudget and aPartIncurred set
    // pwtIncurred, aPartBudgeted and aPartAnticipated set pwtAnticipated.
    static const QHash<QString, uint8_t> WorkTypes = {
        {QStringLiteral("aPartPreBudget"), pwtIncurred},     {QStringLiteral("aPartIncurred"), pwtIncurred},
        {QStringLiteral("aPartBudgeted"), pwtAnticipated},   {QStringLiteral("aPartAnticipated"), pwtAnticipated},
        {QStringLiteral("aPartVariation"), pwtVariation},    {QStringLiteral("aPartNonBudgeted"), pwtNonBudget},
    };
    if (const auto Found = WorkTypes.constFind(Action); Found != WorkTypes.constEnd()) {
        H->SetPartWorkType(Objects, *Found);
        return;
    }
    static const QHash<QString, uint8_t> PhaseTypes = {
        {QStringLiteral("aAdditionalPhase"), bptAdditional},
        {QStringLiteral("aInterimAppPhase"), bptInterimApp},
        {QStringLiteral("aContingencyPhase"), bptContingent},
    };
    if (const auto Found = PhaseTypes.constFind(Action); Found != PhaseTypes.constEnd())
        H->SetBudgetPhaseType(Objects, *Found);
    // The counsel's fees button changes nothing.
}

// Joins with single blanks the keys of the properties set on a row, in the order
// GetPropertiesForGrid lists them. A negative row asks with a null object, as does a row that is
// not a TkrObj.
QString TkrGridCommands::RowPropertyKeys(int Row)
{
    TGridRowItem* RowObject = Row < 0 ? nullptr : F.GridObject(Row);
    QStringList Keys;
    for (const kr::TGridProperty& P : kr::GetPropertiesForGrid(F.ListDataType(), dynamic_cast<TkrObj*>(RowObject))) {
        const QAction* Action = F.ActionByName(P.Action);
        // A key appears only if its state is set and its action exists in the frame, is visible
        // and is enabled, so a row does not show a property whose action is unavailable there.
        if (!P.State || !Action || !Action->isVisible() || !Action->isEnabled())
            continue;
        // An empty key would leave a doubled blank in the joined text, so it is dropped.
        const QString Key = kr::PropertyKey(P.Action);
        if (!Key.isEmpty())
            Keys << Key;
    }
    return Keys.join(QLatin1Char(' '));
}
