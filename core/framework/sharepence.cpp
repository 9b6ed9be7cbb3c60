/*
 * Rounds every row while totalling its group, then adds the pence left over to the largest rows.
 * Amounts of 1.004 three times in one group print as 1.00 each, but their sum 3.012 rounds to
 * 3.01, so the first becomes 1.01.
 */
#include "core/framework/sharepence.h"

#include "core/framework/moneyhelpers.h"

#include <map>

namespace kr {

std::vector<Currency> SharePence(const std::vector<Currency>& Amounts, const std::vector<int>& Groups)
{
    std::vector<Currency> Printed(Amounts.size());
    struct TGroup
    {
        Currency Sum, Rounded;
        size_t Largest = 0;
    };
    std::map<int, TGroup> ByGroup;
    Currency Whole;
    for (size_t i = 0; i < Amounts.size(); ++i) {
        // Rows beyond the end of Groups fall into group 0.
        auto [It, New] = ByGroup.try_emplace(i < Groups.size() ? Groups[i] : 0);
        TGroup& Group = It->second;
        // New is needed because Largest starts at 0, perhaps another group's row.
        if (New || Amounts[i] > Amounts[Group.Largest])
            Group.Largest = i;
        Group.Sum += Amounts[i];
        Printed[i] = RoundMoney(Amounts[i]);
        Group.Rounded += Printed[i];
        Whole += Amounts[i];
    }
    const TGroup* Largest = nullptr;
    Currency Own;
    for (const auto& [Key, Group] : ByGroup) {
        Own += RoundMoney(Group.Sum);
        // Among equal sums the lowest group number wins, as the map runs in key order.
        if (!Largest || Group.Sum > Largest->Sum)
            Largest = &Group;
    }
    for (const auto& [Key, Group] : ByGroup)
        Printed[Group.Largest] += RoundMoney(Group.Sum) - Group.Rounded +
                                  (&Group == Largest ? RoundMoney(Whole) - Own : Currency());
    return Printed;
}

} // namespace kr
