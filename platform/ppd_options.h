#pragma once
// The options of a queue's PPD driver with their choices: a queue set up with such a driver
// (the usual kind, the maker's label printers included) takes them as job options, although the
// scheduler does not list them among its job creation attributes.

#include <QByteArray>
#include <QList>

#include "platform/control_text_job_options.h"

namespace qlt {

// The options of `ppd` in the order it opens them, each with its choices in their order; an
// option opened again keeps the choices of its first opening. Read in one pass, in time linear in the file's length.
QList<QueueOption> PpdOptions(const QByteArray& ppd);

// `offered` followed by those of `more` whose names it does not hold yet, in their order, in
// time linear in the options' number.
void AddUnlistedOptions(QList<QueueOption>& offered, const QList<QueueOption>& more);

}  // namespace qlt
