#include "platform/ppd_options.h"

#include <QSet>

#include "platform/ppd_statements.h"

namespace qlt {

QList<QueueOption> PpdOptions(const QByteArray& ppd) {
  QList<QueueOption> options;
  QSet<QByteArray> opened;
  qsizetype open = -1;  // the option whose choices follow
  QByteArray openKeyword;
  ForEachPpdStatement(ppd, [&](const PpdStatement& statement) {
    if (statement.keyword == "OpenUI") {
      open = -1;
      if (!statement.option.startsWith('*')) return;
      const QByteArray keyword = statement.option.sliced(1).toByteArray();
      // An option opened again keeps the choices of its first opening.
      if (keyword.isEmpty() || opened.contains(keyword)) return;
      opened.insert(keyword);
      QueueOption option;
      option.name = QString::fromLatin1(keyword);
      options.append(option);
      open = options.size() - 1;
      openKeyword = keyword;
    } else if (statement.keyword == "CloseUI") {
      open = -1;
    } else if (open >= 0 && statement.keyword == openKeyword && !statement.option.isEmpty()) {
      options[open].choices.append(QString::fromLatin1(statement.option));
    }
  });
  return options;
}

void AddUnlistedOptions(QList<QueueOption>& offered, const QList<QueueOption>& more) {
  QSet<QString> listed;
  listed.reserve(offered.size() + more.size());
  for (const QueueOption& option : offered) listed.insert(option.name);
  for (const QueueOption& option : more) {
    if (!listed.contains(option.name)) {
      listed.insert(option.name);
      offered.append(option);
    }
  }
}

}  // namespace qlt
