/*
 * Follows the Parent() links upward, adding text for lists and data objects; a trailing ", " stays
 * at the end, and null gives empty text.
 */
#include "core/framework/objectlocation.h"

#include "core/framework/krlist.h"
#include "core/framework/krobj.h"

QString ObjectLocationText(const TGridObject* Ob)
{
    QString Text;
    const TGridObject* Previous = nullptr;
    for (const TGridObject* Step = Ob; Step; Step = Step->Parent()) {
        if (const auto* List = dynamic_cast<const TkrList*>(Step)) {
            Text += List->ListName();
            // Previous is the child just left; it is null when Ob itself is a list, so no item
            // number is added.
            if (const auto* Item = dynamic_cast<const TkrObj*>(Previous)) {
                Text += QStringLiteral(" - Item No: ");
                Text += QString::number(const_cast<TkrList*>(List)->UserPosition(Item));
            }
            Text += QStringLiteral(", ");
        } else if (const auto* Data = dynamic_cast<const TkrObj*>(Step)) {
            // Above Ob, an item in a list is told by its number at the next step instead.
            if (Step == Ob || !Data->ParentIsList()) {
                Text += QStringLiteral("ID: ") + QString::number(Data->krID()) + QStringLiteral(", ");
                Text += QStringLiteral("Class Name: ") + Data->ClassName() + QStringLiteral(", ");
            }
        }
        Previous = Step;
    }
    return Text;
}
