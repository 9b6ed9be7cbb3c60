// The events case plans the template factory makes by class name.
#include "legalaid/eventplans/eventplanframe.h"

#include "export/model/exportingtemplate.h"

void kr::RegisterEventPlanClasses()
{
}
