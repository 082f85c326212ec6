#include "platform/page_shaping_ppd.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSet>

#include "platform/ppd_statements.h"

namespace qlt {

namespace {

bool OpensOption(QByteArrayView keyword) { return keyword == "OpenUI" || keyword == "JCLOpenUI"; }
bool ClosesOption(QByteArrayView keyword) { return keyword == "CloseUI" || keyword == "JCLCloseUI"; }
bool OpensGroup(QByteArrayView keyword) { return keyword == "OpenGroup" || keyword == "OpenSubGroup"; }
bool ClosesGroup(QByteArrayView keyword) { return keyword == "CloseGroup" || keyword == "CloseSubGroup"; }
bool NamesPaper(QByteArrayView option) { return option == "PageSize" || option == "PageRegion"; }

QByteArrayView WithoutStar(QByteArrayView name) { return name.startsWith('*') ? name.sliced(1) : name; }

// The option that a statement outside every option's block speaks of, with what it says of it:
// its default, its order, or its custom value and that value's parameters.
enum class Mention { kNone, kDefault, kOrder, kCustom };
struct Mentioned {
  Mention kind = Mention::kNone;
  QByteArrayView option;
};

Mentioned MentionOf(const PpdStatement& statement) {
  const QByteArrayView keyword = statement.keyword;
  if (keyword.startsWith("ParamCustom")) return {Mention::kCustom, keyword.sliced(11)};
  if (keyword.startsWith("Custom")) return {Mention::kCustom, keyword.sliced(6)};
  if (keyword.startsWith("Default")) return {Mention::kDefault, keyword.sliced(7)};
  if (keyword == "OrderDependency" || keyword == "NonUIOrderDependency") {
    // "10 AnySetup *PageSize": the option is the third word.
    QByteArrayView rest = statement.value;
    for (int word = 0; word < 2; ++word) {
      const qsizetype blank = rest.indexOf(' ');
      if (blank < 0) return {};
      rest = rest.sliced(blank + 1).trimmed();
    }
    const qsizetype blank = rest.indexOf(' ');
    return {Mention::kOrder, WithoutStar(blank < 0 ? rest : rest.first(blank))};
  }
  return {};
}

// The options of the file, each with whether it can shape the page, and its paper sizes; or that
// its options' blocks are out of order.
struct Reading {
  QHash<QByteArrayView, bool> shapes;
  QSet<QByteArrayView> papers;
  qsizetype pageSizes = 0;
  qsizetype statements = 0;
  bool inOrder = true;
};

Reading Read(const QByteArray& ppd) {
  Reading read;
  QByteArrayView open;
  bool inBlock = false;
  QSet<QByteArrayView> customCode;
  ForEachPpdStatement(ppd, [&](const PpdStatement& statement) {
    ++read.statements;
    if (OpensOption(statement.keyword)) {
      open = WithoutStar(statement.option);
      if (inBlock || open.isEmpty()) read.inOrder = false;
      inBlock = true;
      bool& shapes = read.shapes[open];
      shapes = shapes || NamesPaper(open);
    } else if (ClosesOption(statement.keyword)) {
      if (!inBlock) read.inOrder = false;
      inBlock = false;
    } else if (inBlock && statement.keyword == open && !statement.option.isEmpty()) {
      if (NamesPaper(open)) read.papers.insert(statement.option);
      if (open == "PageSize") ++read.pageSizes;
      if (PpdCodeDoesSomething(statement.value)) read.shapes[open] = true;
    } else if (!inBlock) {
      const Mentioned mentioned = MentionOf(statement);
      if (mentioned.kind == Mention::kCustom && PpdCodeDoesSomething(statement.value)) customCode.insert(mentioned.option);
    }
  });
  if (inBlock) read.inOrder = false;
  for (const QByteArrayView option : customCode) {
    if (const auto found = read.shapes.find(option); found != read.shapes.end()) *found = true;
  }
  return read;
}

// Whether a statement outside every option's block is kept.
bool KeptOutside(const PpdStatement& statement, const Reading& read) {
  // Translations ("fr.Translation", "ja.PageSize") name texts for people, never the page.
  if (statement.keyword.contains('.')) return false;
  if (statement.keyword == "PaperDimension" || statement.keyword == "ImageableArea") {
    return read.papers.contains(statement.option);
  }
  const Mentioned mentioned = MentionOf(statement);
  if (mentioned.kind == Mention::kNone) return true;
  const auto found = read.shapes.constFind(mentioned.option);
  // A custom value of no option kept would make an option of its own.
  if (mentioned.kind == Mention::kCustom) return found != read.shapes.cend() && *found;
  return found == read.shapes.cend() || *found;
}

}  // namespace

PageShapingDriver PageShapingPpd(const QByteArray& ppd) {
  const Reading read = Read(ppd);
  PageShapingDriver driver;
  driver.paperSizes = read.pageSizes;
  if (!read.inOrder) {
    // The PPD reader refuses such a file or reads it as it likes: it gets it whole.
    driver.ppd = ppd;
    driver.options = read.shapes.size();
    driver.statements = read.statements;
    return driver;
  }
  for (const bool shapes : read.shapes) driver.options += shapes ? 1 : 0;
  driver.ppd.reserve(ppd.size());
  // Groups are written when an option kept in them is: the opening statements of the groups
  // entered, and whether each was written.
  QList<std::pair<PpdStatement, bool>> groups;
  qsizetype copied = 0;  // what lies between statements (comments, blank lines) goes with them
  bool dropping = false;  // inside the block of an option left out
  bool inBlock = false;
  const auto keep = [&](const PpdStatement& statement) {
    if (!dropping) driver.ppd.append(ppd.constData() + copied, statement.begin - copied);
    driver.ppd.append(ppd.constData() + statement.begin, statement.end - statement.begin);
    copied = statement.end;
    ++driver.statements;
  };
  // A group's opening, written late, when the first option kept in it is.
  const auto keepLate = [&](const PpdStatement& statement) {
    driver.ppd.append(ppd.constData() + statement.begin, statement.end - statement.begin);
    ++driver.statements;
  };
  const auto drop = [&](const PpdStatement& statement) {
    if (!dropping) driver.ppd.append(ppd.constData() + copied, statement.begin - copied);
    copied = statement.end;
  };
  ForEachPpdStatement(ppd, [&](const PpdStatement& statement) {
    if (OpensOption(statement.keyword)) {
      inBlock = true;
      dropping = !read.shapes.value(WithoutStar(statement.option));
      if (dropping) {
        drop(statement);
        return;
      }
      for (auto& [opening, written] : groups) {
        if (!written) keepLate(opening);
        written = true;
      }
      keep(statement);
    } else if (ClosesOption(statement.keyword)) {
      if (dropping) {
        copied = statement.end;
      } else {
        keep(statement);
      }
      inBlock = false;
      dropping = false;
    } else if (inBlock) {
      if (dropping) {
        copied = statement.end;
      } else {
        keep(statement);
      }
    } else if (OpensGroup(statement.keyword)) {
      drop(statement);
      groups.append({statement, false});
    } else if (ClosesGroup(statement.keyword)) {
      if (!groups.isEmpty() && groups.back().second) {
        keep(statement);
      } else {
        drop(statement);
      }
      if (!groups.isEmpty()) groups.removeLast();
    } else if (KeptOutside(statement, read)) {
      keep(statement);
    } else {
      drop(statement);
    }
  });
  if (!dropping) driver.ppd.append(ppd.constData() + copied, ppd.size() - copied);
  return driver;
}

QString PageShapingDriverRefusal(const PageShapingDriver& driver, const QString& queue) {
  const auto refusal = [&queue](qsizetype held, const char* what, qsizetype most) {
    return QStringLiteral("The driver of the printer \"%1\" holds %2 %3, more than the %4 this program reads of a "
                          "printer's driver: it is not read, and nothing is printed.")
        .arg(queue)
        .arg(held)
        .arg(QLatin1String(what))
        .arg(most);
  };
  if (driver.options > kMostPageShapingOptions) {
    return refusal(driver.options, "options that set its page", kMostPageShapingOptions);
  }
  if (driver.paperSizes > kMostDriverPaperSizes) return refusal(driver.paperSizes, "paper sizes", kMostDriverPaperSizes);
  if (driver.statements > kMostPageShapingStatements) {
    return refusal(driver.statements, "statements that can set its page", kMostPageShapingStatements);
  }
  return {};
}

}  // namespace qlt
