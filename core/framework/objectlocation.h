// Where an object lies in the tree, for the details of internal errors:
// "ID: 1234, Class Name: TAttendance, Travelling and Waiting Attendances -
// Item No: 3, Parts - Item No: 2, ..." from the object up to the top.
#pragma once

#include <QtCore/QString>

class TGridObject;

QString ObjectLocationText(const TGridObject* Ob);
