// A party of the bill: a person or body for whom work is recorded (the
// client, the opponent, a witness, the court). Every part's party-work list
// holds one party work per party, at the party's position in the bill's
// parties. A party carries the work-item codes and an enhancement; a change
// of its phase, task, activity or N260 section can be carried down to the
// attendances and disbursements of its party work in every part, after
// asking as the local settings say.
#pragma once

#include "core/model/global.h"
#include "core/model/partyhub.h"

#include <QtCore/QStringList>

class TkrDataList;
struct PartyObj;
class TParty;

// What a party asks of the bill that owns it about the work done for it (the
// bill answers over its parts' party work, at the party's position).
class TPartyBill
{
public:
    virtual ~TPartyBill();
    // Some part has work for the party of that name.
    virtual bool PartyHasWork(const QString& PartyName, bool Exporting, bool CountDisbs) const = 0;
    // Recodes the party's attendances, long calls, long letters and e-mails
    // out and long letters in whose legal-aid activity is OldActivity.
    virtual void ReplacePartyCodes(const QString& PartyName, const QString& NewActivity,
                                   const QString& OldActivity) = 0;

    // The following have defaults for bills without parts (test doubles).
    virtual TkrDataList* PartyList() const;
    // 0 with exactly one party, else the smallest free shortcut 0..95; -1
    // when all are used.
    virtual int NextPartyShortcut() const;
    // In every part the work of the party at the position carries only the
    // value (true when a part has no party work there).
    virtual bool PartyWorkHasSamePhases(int PartyIndex, int32_t Phase) const;
    virtual bool PartyWorkHasSameTasks(int PartyIndex, const QString& Task) const;
    virtual bool PartyWorkHasSameActivities(int PartyIndex, const QString& Activity) const;
    virtual bool PartyWorkHasSameN260Values(int PartyIndex, TPartyN260Section Value) const;
    // Every part recodes the party's work (from phase -2, from task or
    // activity "-": any value).
    virtual void UpdatePartyPTA(int PartyIndex, bool DoPhase, bool DoTask, bool DoActivity, int32_t FromPhase,
                                int32_t ToPhase, const QString& FromTask, const QString& ToTask,
                                const QString& FromActivity, const QString& ToActivity);
    // Every part moves the party's attendances from one N260 section (-1:
    // any) to another.
    virtual void UpdatePartyN260(int PartyIndex, int32_t FromValue, int32_t ToValue);
    // Every part resets the phase of the party's routine items.
    virtual void ResetRoutinePhase(int PartyIndex);
    // In every part the party work at Into merges the one at From.
    virtual void MergePartyWork(int Into, int From);
    // The position of the first party of that description (case ignored);
    // with Create a missing one is added as a copy of Party. -1 when none.
    virtual int PartyIndexOf(const QString& Name, TParty* Party, bool Create);
    // The bill's fee earners, which version-2 party work has one entry
    // each for; -1 when the bill does not say.
    virtual int PartyBillFeeEarnerCount() const;
};

class TParty : public TKRGlobal
{
public:
    explicit TParty(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    int32_t ShortCut() const { return FShortCut; }
    void SetShortCut(int32_t Value);
    // Function-key text of the shortcut; empty outside the set in use.
    QString ShortcutStr() const;
    void SetShortcutStr(const QString& Value);
    // ShortCut becomes the bill's next free shortcut, stored directly.
    void GetNextShortcut();
    TPartyPosition PartyPosition() const { return FPartyPosition; }
    void SetPartyPosition(TPartyPosition Value);
    QString PartyPositionStr() const { return kr::PartyPositionText(FPartyPosition); }
    // Exactly one of the nine texts; any other changes nothing.
    void SetPartyPositionStr(const QString& Value);
    const QString& ExtraDesc() const { return FExtraDesc; }
    void SetExtraDesc(const QString& Value);
    const QString& MiscellaneousHeading() const { return FMiscHeading; }
    void SetMiscellaneousHeading(const QString& Value);
    bool KR2Advocacy() const { return FKR2Advocacy; }
    const QString& ImportMatch() const { return FImportMatch; }
    void SetImportMatch(const QString& Value);
    TPartyN260Section N260Section() const { return FN260Section; }
    void SetN260Section(TPartyN260Section Value);
    QString N260SectionStr() const;
    void SetN260SectionStr(const QString& Value);
    // The older numbering: 0 others, 1 client, 2 opponent.
    int32_t N260SectionOld() const { return FN260SectionOld; }

    // The first party of the current bill with that shortcut, or null.
    static TParty* PartyFromShortcut(int32_t Number);
    // The text holds the party's description, or one of the words by which
    // imported work is matched to it (case ignored). A party without a
    // description matches by its words only.
    bool MatchText(const QString& Text) const;

    // The question whether the party's work follows a code change: the
    // remembered or asked answer for phases and tasks.
    TProcStepReturn AskPartyWorkChange(bool AllSame);
    bool AllPartyWorkHasPhase(int32_t Phase) const;
    bool AllPartyWorkHasTask(const QString& Task) const;
    void UpdatePartyWorkPTA(int32_t OldPhase, int32_t NewPhase, QString OldTask, const QString& NewTask,
                            TProcStepReturn Answer, bool DoPhase, bool DoTask);
    void ResetRoutinePhase();

    // Converts a version-2 party.
    void ConvertKR2File(const PartyObj& Source, QStringList& Errors, QStringList& Warnings, bool TakeEnhancement);

    // Overrides
    void SetActualPhase(int32_t Value) override;
    void SetTaskCode(const QString& Value) override;
    void SetActivityCode(const QString& Value) override;
    void SetDescription(const QString& Value) override;
    void SetPhaseAndTask(int32_t Ph, const QString& TC) override;
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void ScanStr() override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

protected:
    // The party's work that carried the old activity takes the new one.
    void LAActivityChanged(const QString& OldActivity) override;

private:
    TPartyBill* OwningBill() const;
    int PartyIndex() const;
    bool HasWork(bool Exporting, bool CountDisbs) const;

    int32_t FShortCut = -1;
    TPartyPosition FPartyPosition = ppPartySection;
    QString FExtraDesc;
    QString FMiscHeading;
    bool FKR2Advocacy = false;
    QString FImportMatch;
    TPartyN260Section FN260Section = pnsUnspecified;
    int32_t FN260SectionOld = 0;
    bool FCheckForChildChanges = true;
};

namespace kr {
// The answer to a change question put the way Setting (a TProcStepDates)
// says: Ask is the Yes/No/All question, AskAll the Yes/No one put when
// not all items carry the old value.
TProcStepReturn AskChangeAnswer(uint8_t Setting, bool AllSame, const QString& Ask, const QString& AskAll);
} // namespace kr
