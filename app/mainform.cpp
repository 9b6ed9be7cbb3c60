#include "app/mainform.h"

TMainForm::TMainForm(TEdition Edition, QWidget* Parent)
    : QMainWindow(Parent), FEdition(Edition)
{
    setWindowTitle(EditionTitle(Edition));
    resize(1024, 700);
}
