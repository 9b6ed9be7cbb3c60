// The template class table: which names give an object, without regard to
// case, with the fee-earner schedule's two names, and nothing for names
// outside the table or rows whose class has not registered.

#include "export/model/templateclasses.h"

#include "core/framework/classinfo.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"

#include <QtCore/QSet>

#include <gtest/gtest.h>

namespace {

using kr::test::Q;

// The tag makes each instantiation a C++ type of its own. Both carry the same class info name, so
// only a dynamic_cast tells which one the table created.
template <int Tag>
class TaggedTemplate final : public TExportingTemplate
{
public:
    using TExportingTemplate::TExportingTemplate;
    static const TkrClassInfo& StaticClass()
    {
        static const TkrClassInfo Info{"TTaggedTemplate", &TExportingTemplate::StaticClass(), nullptr};
        return Info;
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
};

class TemplateClasses : public ::testing::Test
{
protected:
    // Registrations live in a table outside the fixture and would leak into the next test. Every
    // row is cleared, whether or not the test registered it.
    void TearDown() override
    {
        for (const QString& Row : kr::TemplateClassRows())
            kr::UnregisterTemplateClass(Row);
    }
    // Makes a template by name and reports which class came out: 1 or 2 for the tagged ones, 0 for
    // some other template, -1 when nothing was made.
    static int TagOf(const QString& ClassName)
    {
        TExportingTemplateArgs Args;
        Args.TemplateName = Q("Made");
        const std::unique_ptr<TExportingTemplate> T = kr::CreateTemplate(ClassName, Args);
        if (!T)
            return -1;
        if (dynamic_cast<TaggedTemplate<1>*>(T.get()))
            return 1;
        if (dynamic_cast<TaggedTemplate<2>*>(T.get()))
            return 2;
        return 0;
    }
    TTestKarvell Karvell;
    TScriptedPrompt Prompts;
};

TEST_F(TemplateClasses, TheTableHoldsNinetyDistinctNames)
{
    const QStringList& Rows = kr::TemplateClassRows();
    EXPECT_EQ(Rows.size(), 90);
    QSet<QString> Lower;
    for (const QString& Row : Rows)
        Lower.insert(Row.toLower());
    // Lowering the names loses none, so no two rows differ only by case. Matching without case
    // depends on that.
    EXPECT_EQ(Lower.size(), 90);
}

TEST_F(TemplateClasses, NamesAreMatchedWithoutCaseAndTheAliasesGiveTheirRows)
{
    ASSERT_TRUE(kr::RegisterTemplateClass(Q("T3ColTable"), kr::MakeTemplate<TaggedTemplate<1>>));
    // Registered under the alias, yet the cases below expect tag 2 from both names, since the two
    // lead to one row.
    ASSERT_TRUE(kr::RegisterTemplateClass(Q("TFEScheduleTemplate"), kr::MakeTemplate<TaggedTemplate<2>>));
    ASSERT_TRUE(kr::RegisterTemplateClass(Q("T3ColFFFTable"), kr::MakeTemplate<TaggedTemplate<1>>));
    ASSERT_TRUE(kr::RegisterTemplateClass(Q("TCasePlanFamilyV3Template"), kr::MakeTemplate<TaggedTemplate<2>>));
    struct Case
    {
        const char* Name;
        int Tag;
    };
    const Case Cases[] = {
        {"T3ColTable", 1},
        {"t3coltable", 1},
        {"T3ColFFFTable", 1},
        {"T3colFFFTable", 1},
        {"TFEScheduleTableTemplate", 2},
        {"TFEScheduleTemplate", 2},
        {"TCasePlanFamilyv3Template", 2},
        {"TCasePlanFamilyV3Template", 2},
        {"T4ColTable", -1},          // a row whose class has not registered
        {"TCBExcelTemplate", -1},    // an older catalogue's class
        {"", -1},
    };
    // The name is printed on failure because all cases share this one check.
    for (const Case& C : Cases)
        EXPECT_EQ(TagOf(Q(C.Name)), C.Tag) << C.Name;
    // The row comes back in the table's own spelling, whatever alias or case was asked for.
    EXPECT_EQ(kr::TemplateClassRow(Q("TFEScheduleTemplate")), Q("TFEScheduleTableTemplate"));
    EXPECT_EQ(kr::TemplateClassRow(Q("T3ColFFFTable")), Q("T3colFFFTable"));
    EXPECT_TRUE(kr::TemplateClassAvailable(Q("t3colffftable")));
    EXPECT_FALSE(kr::TemplateClassAvailable(Q("T4ColTable")));
}

TEST_F(TemplateClasses, OnlyNamesOfTheTableCanBeRegistered)
{
    // A name outside the table is refused with false, and the next line checks that nothing was
    // stored for it.
    EXPECT_FALSE(kr::RegisterTemplateClass(Q("TCBExcelTemplate"), kr::MakeTemplate<TaggedTemplate<1>>));
    EXPECT_EQ(TagOf(Q("TCBExcelTemplate")), -1);
    // Asserted so that the -1 at the end means the class was taken away, not that it never went
    // in. Unregistering uses lower case to show that it ignores case too.
    ASSERT_TRUE(kr::RegisterTemplateClass(Q("TN260"), kr::MakeTemplate<TaggedTemplate<1>>));
    kr::UnregisterTemplateClass(Q("tn260"));
    EXPECT_EQ(TagOf(Q("TN260")), -1) << "taken away again";
}

} // namespace
