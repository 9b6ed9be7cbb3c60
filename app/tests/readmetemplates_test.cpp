// The README's list of the documents written against what a first start
// installs in each edition: every template the list names is installed (in
// the budgeting edition those of its own item), the templates of its item
// "Only from an earlier installation" are not, and every installed template
// outside the column bills is named.
//
// The list is read the simple way: its quoted texts, whitespace made single
// (a name may wrap), are template names when they begin with a capital or a
// digit and hold two words or more, save the few names of a menu command,
// a sheet or a part of a name that the list quotes too.
#include "app/dataclasses.h"
#include "export/engine/exportengine.h"
#include "export/engine/tests/templatefixture.h"
#include "tests/support/testpaths.h"

#include <QtCore/QRegularExpression>

namespace kr::test {
namespace {

const QStringList NotTemplates{Q("Create Bill"), Q("Family Fixed Fee"), Q("Precedent H")};

struct TReadmeList
{
    QStringList Drafting;  // installed by a first start of the drafting edition
    QStringList Budgeting; // of the budgeting edition
    QStringList Earlier;   // only from an earlier installation
    QString Text;          // the whole list, whitespace made single
};

TReadmeList ReadList()
{
    TReadmeList List;
    QFile File(SourceDir() + Q("/README.md"));
    if (!File.open(QIODevice::ReadOnly))
        return List;
    const QString Readme = QString::fromUtf8(File.readAll());
    const qsizetype From = Readme.indexOf(Q("Documents written"));
    const qsizetype To = Readme.indexOf(Q("\n\n"), From);
    if (From < 0 || To < 0)
        return List;
    const QString Block = Readme.mid(From, To - From);
    List.Text = Block.simplified();
    static const QRegularExpression Quoted(Q("\"([^\"]+)\""));
    static const QRegularExpression Edition(Q("\\(\"Karvell [A-Za-z]+\"\\)"));
    // One item a bullet: "- " at the start of a line.
    for (const QString& Raw : Block.split(Q("\n- "))) {
        const QString Item = Raw.simplified().remove(Edition);
        const bool Earlier = Item.startsWith(Q("Only from an earlier installation"));
        const bool Budgeting = Item.startsWith(Q("In the budgeting edition"));
        for (const QRegularExpressionMatch& M : Quoted.globalMatch(Item)) {
            const QString Name = M.captured(1);
            if (NotTemplates.contains(Name) || !Name.contains(u' ') || !(Name.at(0).isUpper() || Name.at(0).isDigit()))
                continue;
            (Earlier ? List.Earlier : Budgeting ? List.Budgeting : List.Drafting) << Name;
        }
    }
    return List;
}

class ReadmeTemplates : public TemplateStore
{
protected:
    void SetUp() override
    {
        TemplateStore::SetUp();
        // The program's own classes: a template whose class the program
        // lacks is not installed.
        UnregisterAllTemplateClasses();
        RegisterDataClasses();
    }
    QStringList FirstStart(bool Budget)
    {
        FKarvell.SetBudgetEdition(Budget);
        TExportEngine Engine;
        EXPECT_TRUE(Engine.CheckExportTemplates());
        QStringList Names;
        for (const auto& T : Engine.ExportTemplates())
            Names << T->Name();
        FKarvell.SetBudgetEdition(false);
        return Names;
    }
};

TEST_F(ReadmeTemplates, TheListNamesWhatAFirstStartInstalls)
{
    const TReadmeList List = ReadList();
    ASSERT_GT(List.Drafting.size(), 30) << "the README's list of documents was not found";
    ASSERT_FALSE(List.Budgeting.isEmpty());
    ASSERT_EQ(List.Earlier, (QStringList{Q("New Bill (Precedent S)"), Q("New Bill (Precedent S Alt)")}));

    const QStringList Drafting = FirstStart(false);
    const QStringList Budgeting = FirstStart(true);
    for (const QString& Name : List.Drafting)
        EXPECT_TRUE(Drafting.contains(Name)) << "named but not installed: " << Name.toStdString();
    for (const QString& Name : List.Budgeting)
        EXPECT_TRUE(Budgeting.contains(Name)) << "named but not installed in the budgeting edition: "
                                              << Name.toStdString();
    for (const QString& Name : List.Earlier)
        EXPECT_FALSE(Drafting.contains(Name) || Budgeting.contains(Name))
            << "installed by a first start: " << Name.toStdString();

    // The other way round, outside the column bills (whose names the list
    // gives by their parts): a name, or its stem and its bracketed or
    // dashed ending ("(Traditional)", "- Traditional"), each quoted.
    static const QRegularExpression Ending(Q("^(.*?) (\\(.*\\)|- Traditional)$"));
    const auto Named = [&](const QString& Name) {
        if (List.Text.contains(u'"' + Name + u'"'))
            return true;
        const QRegularExpressionMatch M = Ending.match(Name);
        return M.hasMatch() && List.Text.contains(u'"' + M.captured(1) + u'"')
               && List.Text.contains(u'"' + M.captured(2) + u'"');
    };
    for (const QString& Name : Drafting + Budgeting)
        if (!Name.contains(Q(" Column ")))
            EXPECT_TRUE(Named(Name)) << "installed but not named: " << Name.toStdString();
}

} // namespace
} // namespace kr::test
