// Automatic coding of work items from the words of their description: the
// legal-aid activity, the task (J-code), the activity (A-code) or expense
// (X-code), the phase, and the additional-information flag. The rules are
// the user's keyword lists in the presets plus the fixed task table by phase.
#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <vector>

class TKRWork;
class TValuePreset;
template <class T>
class TkrPresetList;

// What coding may overwrite.
enum TReplaceCode : uint8_t { rcAll = 0, rcBlank = 1 };
// How the bill sets the additional-information flag.
enum TSetAdditionalInfo : uint8_t { saiByCode = 0, saiNotBlank = 1, saiManual = 2 };

// The settings of the owning bill that coding reads; the bill answers them.
class TAutoCodingBill
{
public:
    virtual ~TAutoCodingBill();
    virtual TSetAdditionalInfo SetAdditionalinfo() const = 0;
    virtual bool NoCodesForBlankDescriptions() const = 0;
};

// Look-ups (they change nothing)
QString AutoCode(const TkrPresetList<TValuePreset>& List, const QString& Desc, const QString& Default);
// The keyword lists, then the fixed table by the item's phase, then Default.
QString AutoTask(const TKRWork& Item, const QString& Desc, const QString& Default, const QString& PhaseChars);
// The fixed task of a phase for a description; empty when the table has none.
QString FixedPhaseTask(int32_t Phase, const QString& Desc);
QString AutoActivity(const TKRWork& Item, const QString& Desc, const QString& Default);
QString AutoExpense(const QString& Desc, const QString& Default);
int32_t AutoPhase(const QString& Desc, int32_t Default);

// Appliers: each returns whether it set something.
bool ApplyAutoLAActivity(TKRWork& Item, const TkrPresetList<TValuePreset>& List, TReplaceCode Replace,
                         const QString& Default);
bool ApplyAutoTask(TKRWork& Item, TReplaceCode Replace, const QString& Default, bool UsePhase);
bool ApplyAutoActivity(TKRWork& Item, TReplaceCode Replace, const QString& Default);
bool ApplyAutoExpense(TKRWork& Item, TReplaceCode Replace, const QString& Default);
bool ApplyAutoPhase(TKRWork& Item, TReplaceCode Replace, int32_t Default);
bool ApplyAdditionalInfo(TKRWork& Item);
void ApplyAutoCode(TKRWork& Item, TReplaceCode Replace, bool& NewCode, bool& NewInfo);
void ApplyAutoPTA(TKRWork& Item, TReplaceCode Replace, bool NoPhaseConflicts);
