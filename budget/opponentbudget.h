// The budget of an opposing party, kept with the bill for the discussion of
// the own costs budget: the opponent's name, colour and initials, the
// preliminary points made about it, whether it takes part in the budget
// discussion report, and the opponent's figures phase by phase, as a list of
// budget phases whose opposing-side figures carry the opponent's incurred
// and anticipated amounts and whose offered figures what is offered.
#pragma once

#include "core/bill/budgetphase.h"
#include "core/framework/currency.h"
#include "core/model/recordeditem.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class TkrDataList;

class TOpponentBudget : public TkrListItem, public TBudgetPhaseHolder
{
public:
    // Construction: an empty phase list; the opponent takes part in the
    // discussion.
    explicit TOpponentBudget(TGridObject* aParent = nullptr);
    ~TOpponentBudget() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    // The opponent's figures by phase (budget phases).
    TkrDataList* Phases() const override { return FPhases.get(); }
    const QString& OpponentName() const { return FOpponentName; }
    void SetOpponentName(const QString& Value) { SetField(FOpponentName, Value); }
    // The description column is the opponent's name (captions name the
    // budget by it).
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    uint32_t OpponentColour() const { return FOpponentColour; }
    void SetOpponentColour(uint32_t Value) { SetField(FOpponentColour, Value); }
    bool ShowPreliminaryPoints() const { return FShowPreliminaryPoints; }
    void SetShowPreliminaryPoints(bool Value) { SetField(FShowPreliminaryPoints, Value); }
    const QString& PreliminaryPoints() const { return FPreliminaryPoints; }
    void SetPreliminaryPoints(const QString& Value) { SetField(FPreliminaryPoints, Value); }
    bool IncludeInDiscussion() const { return FIncludeInDiscussion; }
    void SetIncludeInDiscussion(bool Value) { SetField(FIncludeInDiscussion, Value); }

    // Initials: the user's own, or the first letters of the name's words
    // while none are stored. Setting the name's own initials stores none,
    // so that they follow the name; nothing is marked changed.
    QString OpponentInitials() const;
    void SetOpponentInitials(const QString& Value);
    // The initials stored (empty while they follow the name).
    const QString& StoredInitials() const { return FInitials; }
    // No initials of the user's own: none stored, or the name's initials
    // ignoring case.
    bool AutoInitials() const;

    // Totals over the phases: the opposing side's figures leave out the
    // unassigned phase; the offered figures take every phase.
    Currency IncurredProfit() const;
    Currency IncurredCounsel() const;
    Currency IncurredNonCounselDisbs() const;
    Currency AnticipatedProfit() const;
    Currency AnticipatedCounsel() const;
    Currency AnticipatedNonCounselDisbs() const;
    int32_t AnticipatedTime() const;
    Currency OfferedProfit() const;
    Currency OfferedCounsel() const;
    Currency OfferedNonCounselDisbs() const;
    Currency TotalOffered() const;

    // The case walk: the recorded texts, the name and preliminary points (in
    // the costs budget window at -1 - the budget's position), then the
    // phases; only when the scan enters the costs budget.
    void ScanStr() override;

    // Copying and merging
    void Assign(const TGridItem* Source) override;
    // The other's name and preliminary points joined on with " + ".
    void Merge(TGridItem* Ob) override;

    // Persistence
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    // The sum of one figure over the phases (without the unassigned one
    // unless All).
    Currency PhaseSum(Currency (TCostsBudgetPhase::*Figure)() const, bool All) const;

    std::unique_ptr<TkrDataList> FPhases;
    QString FOpponentName;
    uint32_t FOpponentColour = 0;
    QString FInitials;
    bool FShowPreliminaryPoints = false;
    QString FPreliminaryPoints;
    bool FIncludeInDiscussion = true;
};
