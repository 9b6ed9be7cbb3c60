/*
 * Tests the pick lists of disbursement groups and types, and the checks that fit typed text to
 * them. The lists are first read with no current bill, then through a small hub that installs
 * itself as the service and reports a bill whose flags the test flips. Each later check sees the
 * flags left by the lines above it, so the order of the steps matters.
 */
#include "core/work/disbui.h"
#include "tests/support/testkarvell.h"

#include "reference/presets/presetsbase.h"

#include <gtest/gtest.h>

namespace {

// The hub as a bill makes it: a CCMS claim or not, legal aid only or not.
class TBillDisbUI final : public TDisbUIService
{
public:
    // Installing returns the service that was there before. It is kept so that the destructor can
    // put it back, and later tests do not reach a destroyed hub.
    TBillDisbUI() { FPrevious = InstallDisbUIService(this); }
    ~TBillDisbUI() override { InstallDisbUIService(FPrevious); }
    bool CCMS = false;
    bool CLSOnly = false;
    bool HasCurrentBill() const override { return true; }
    bool CurrentClaimIsCCMS() const override { return CCMS; }
    bool CurrentBillShowsCLSOnly() const override { return CLSOnly; }

private:
    TDisbUIService* FPrevious = nullptr;
};

TEST(DisbursementPickLists, GroupsAndTheirIds)
{
    const QStringList Groups = TDisbUIService::GetDisbGroups();
    ASSERT_EQ(Groups.size(), 14);
    EXPECT_EQ(Groups.first(), "Non-Expert");
    EXPECT_EQ(Groups.last(), "Other");
    const struct
    {
        const char* Name;
        // -1 is a real group and -2 means no such group. The lookup minds case: "Medical" is 0 but
        // "medical" is -2.
        int Id;
    } Ids[] = {{"Non-Expert", -1}, {"Medical", 0},  {"Accountant", 5}, {"Interpreter", 12},
               {"Other", 13},      {"medical", -2}, {"", -2}};
    for (const auto& C : Ids)
        EXPECT_EQ(TDisbUIService::GetDisbGroupId(QString::fromLatin1(C.Name)), C.Id) << C.Name;
    EXPECT_EQ(DisbUI->CheckDisbGroup(QStringLiteral("media & it")), "Media & IT");
    EXPECT_EQ(DisbUI->CheckDisbGroup(QStringLiteral("Astrology")), "Astrology");
}

TEST(DisbursementPickLists, TypesByGroupWithCcmsMarksAndPresets)
{
    TTestKarvell App;
    TkrPresetsBase Presets;
    for (const auto& [Name, Group] : {std::pair{"Tree surgeon", 0}, std::pair{"Bailiff", -1}}) {
        TDisbTypePreset* Type = Presets.DisbTypes().AddNew();
        Type->SetDescription(QString::fromLatin1(Name));
        Type->SetGroupID(Group);
    }
    App.SetPresets(&Presets);

    // Headless: no bill, so no presets.
    QStringList Medical = DisbUI->GetDisbTypeTexts(0, true);
    EXPECT_EQ(Medical.first(), "A & E Consultant");
    EXPECT_EQ(Medical.last(), "Expert - Other");
    EXPECT_TRUE(Medical.contains("Back calculations"));
    EXPECT_EQ(DisbUI->GetDisbTypeTexts(-1, false).last(), "Other");
    EXPECT_EQ(DisbUI->GetDisbTypeTexts(9, false), QStringList{"Accident Reconstruction"});
    const QStringList All = DisbUI->GetDisbTypeTexts(-2, false);
    EXPECT_EQ(All.count("Expert - Other"), 1);
    EXPECT_EQ(All.last(), "Expert - Other");
    EXPECT_EQ(All.first(), "Client Accommodation Expenses");

    TBillDisbUI Hub;
    Medical = DisbUI->GetDisbTypeTexts(0, true);
    EXPECT_EQ(Medical.last(), "Tree surgeon (preset)");
    EXPECT_FALSE(Medical.contains("Bailiff (preset)"));
    // Group -2 lists the types of every group, so the last entry is "Bailiff", the second preset,
    // at index 1.
    EXPECT_EQ(DisbUI->GetDisbTypes(-2, false).last().PresetIndex, 1);
    Hub.CCMS = true;
    Medical = DisbUI->GetDisbTypeTexts(0, false);
    EXPECT_FALSE(Medical.contains("Back calculations"));
    EXPECT_FALSE(Medical.contains("Medical Report"));
    EXPECT_TRUE(Medical.contains("Cardiologist"));
    // Legal aid only drops the presets from the list, even one whose group matches.
    Hub.CLSOnly = true;
    EXPECT_FALSE(DisbUI->GetDisbTypeTexts(0, false).contains("Tree surgeon"));

    // Checking a typed type against the group.
    Hub.CLSOnly = false;
    EXPECT_EQ(DisbUI->CheckDisbType(QStringLiteral("tree SURGEON (Preset)"), QStringLiteral("Medical")),
              "Tree surgeon");
    // With no group named, "vet" is found and takes the list's spelling. Under "Traffic" it is not
    // found and comes back as typed.
    EXPECT_EQ(DisbUI->CheckDisbType(QStringLiteral("vet"), QString()), "Vet");
    EXPECT_EQ(DisbUI->CheckDisbType(QStringLiteral("vet"), QStringLiteral("Traffic")), "vet");
}

} // namespace
