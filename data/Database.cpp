#include "data/Database.h"

#include "engine/SharedState.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace
{

// What the program reads and writes, table by table, in the order the tables are opened. A file
// that lacks any of these is refused when it is opened, not in the middle of a computation.
struct TableFields {
    const char *table;
    QStringList fields;
};

const QStringList &brannixFields()
{
    static const QStringList fields = {
        QStringLiteral("commutegoal"),
        // paycheck comparison
        QStringLiteral("gross"),
        QStringLiteral("pension"),
        QStringLiteral("commute"),
        QStringLiteral("flexamt"),
        QStringLiteral("velrate"),
        QStringLiteral("velrate1"),
        QStringLiteral("velamt"),
        QStringLiteral("velamt1"),
        QStringLiteral("401krate"),
        QStringLiteral("401krate1"),
        QStringLiteral("401kamt"),
        QStringLiteral("401kamt1"),
        QStringLiteral("rothrate"),
        QStringLiteral("rothrate1"),
        QStringLiteral("rothamt"),
        QStringLiteral("rothamt1"),
        QStringLiteral("roth457rate"),
        QStringLiteral("roth457rate1"),
        QStringLiteral("roth457amt"),
        QStringLiteral("roth457amt1"),
        QStringLiteral("403bamt"),
        QStringLiteral("newgross"),
        QStringLiteral("adjgross"),
        QStringLiteral("newtax"),
        QStringLiteral("oldtax"),
        QStringLiteral("newfica"),
        QStringLiteral("fica_med"),
        QStringLiteral("other"),
        QStringLiteral("newnet"),
        QStringLiteral("oldnet"),
        QStringLiteral("pensys"),
        QStringLiteral("selvel"),
        QStringLiteral("sel401k"),
        QStringLiteral("sel403b"),
        QStringLiteral("selroth"),
        QStringLiteral("selroth457"),
        QStringLiteral("taxyear"),
        QStringLiteral("paycycle"),
        QStringLiteral("note"),
        QStringLiteral("ficanote"),
        QStringLiteral("ficadnote"),
        // catch-up comparison
        QStringLiteral("zoramt"),
        QStringLiteral("oldtax1"),
        QStringLiteral("newtax1"),
        QStringLiteral("oldnet1"),
        QStringLiteral("newnet1"),
        QStringLiteral("newgross1"),
        // catch-up schedule
        QStringLiteral("yr1goal"),
        QStringLiteral("yr1"),
        QStringLiteral("yr2goal"),
        QStringLiteral("yr2"),
        QStringLiteral("yr3goal"),
        QStringLiteral("yr3"),
        // projection
        QStringLiteral("eachpay"),
        QStringLiteral("age"),
        QStringLiteral("Rate"),
        QStringLiteral("fsave"),
        QStringLiteral("payval"),
        QStringLiteral("fcont"),
        QStringLiteral("fvalue"),
        QStringLiteral("dcont"),
        QStringLiteral("dvalue"),
        QStringLiteral("dContriGrowth"),
        QStringLiteral("total"),
        QStringLiteral("Year"),
        QStringLiteral("current"),
        QStringLiteral("savinggrowth"),
        QStringLiteral("contrigrowth"),
    };
    return fields;
}

const QStringList &zorschrptFields()
{
    static const QStringList fields = {
        QStringLiteral("paydate"),   QStringLiteral("yr1"),        QStringLiteral("yr2"),
        QStringLiteral("yr3"),       QStringLiteral("payno1"),     QStringLiteral("payno2"),
        QStringLiteral("payno3"),    QStringLiteral("numpayd1"),   QStringLiteral("numpayd2"),
        QStringLiteral("numpayd3"),  QStringLiteral("numpayd1l"),  QStringLiteral("numpayd2l"),
        QStringLiteral("numpayd3l"), QStringLiteral("eachpay1"),   QStringLiteral("eachpay2"),
        QStringLiteral("eachpay3"),  QStringLiteral("eachpay1l"),  QStringLiteral("eachpay2l"),
        QStringLiteral("eachpay3l"), QStringLiteral("yrpay1"),     QStringLiteral("yrpay2"),
        QStringLiteral("yrpay3"),    QStringLiteral("yrgoal1"),    QStringLiteral("yrgoal2"),
        QStringLiteral("yrgoal3"),   QStringLiteral("paynototal"), QStringLiteral("yrpaytotal"),
    };
    return fields;
}

// The projection table is read by column position, so its order is part of the form.
const QStringList &futureFields()
{
    static const QStringList fields = {
        QStringLiteral("years"), QStringLiteral("rt1"),   QStringLiteral("rt1_c"),
        QStringLiteral("rt2"),   QStringLiteral("rt2_c"), QStringLiteral("rt3"),
        QStringLiteral("rt3_c"), QStringLiteral("rt4"),   QStringLiteral("rt4_c"),
    };
    return fields;
}

const QList<TableFields> &requiredTables()
{
    static const QList<TableFields> tables = {
        {"brannix", brannixFields()},
        {"goalflag", {"goalamount", "Year", "over50", "comment"}},
        {"rate", {"Rate", "rateid", "ratemark"}},
        {"future", futureFields()},
        {"exempt", {"id", "filestatus", "deduction", "exemption"}},
        {"taxes", {"id", "filestatus", "low", "high", "surtax", "Percent"}},
        {"zorunder", {"catchyr", "salary", "mAx", "contr", "under"}},
        {"paydate", {"paycycle", "paydate"}},
        {"zorsheet", {"payorder", "paydate", "payamount", "Flag", "Year", "yeartime", "goal"}},
        {"zorfuture", {"years", "rt1", "rt2", "rt3", "rt4", "yearamt"}},
        {"zorschrpt", zorschrptFields()},
        {"dFuture", QStringList{"Year", "age", "Rate", "dcont", "dvalue", "dContriGrowth"} +
                        zorschrptFields()},
    };
    return tables;
}

QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

QString fileOf(const SQLite::Database &db)
{
    return QString::fromStdString(db.getFilename());
}

// A failure of the database engine, told in the user's words.
[[noreturn]] void fail(const QString &file, const SQLite::Exception &e)
{
    const QString detail = QString::fromUtf8(e.what());
    switch (e.getErrorCode()) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        throw DatabaseError(utf8(QStringLiteral("The database file %1 is damaged or is not a "
                                                "database file (%2).")
                                     .arg(file, detail)));
    case SQLITE_READONLY:
        throw DatabaseError(utf8(
            QStringLiteral("The database file %1 cannot be written to (%2).").arg(file, detail)));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw DatabaseError(
            utf8(QStringLiteral("The database file %1 is in use by another program (%2).")
                     .arg(file, detail)));
    case SQLITE_FULL:
        throw DatabaseError(utf8(
            QStringLiteral("The disk of the database file %1 is full (%2).").arg(file, detail)));
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_IOERR:
        throw DatabaseError(
            utf8(QStringLiteral("The database file %1 cannot be read (%2).").arg(file, detail)));
    default:
        throw DatabaseError(
            utf8(QStringLiteral("The database file %1 cannot be used: %2.").arg(file, detail)));
    }
}

[[noreturn]] void failText(const QString &file, const QString &what)
{
    throw DatabaseError(utf8(QStringLiteral("The database file %1 %2").arg(file, what)));
}

void requireFile(const QString &file)
{
    const QFileInfo info(file);
    if (!info.exists()) failText(file, QStringLiteral("is missing."));
    if (!info.isFile()) failText(file, QStringLiteral("is not a file."));
}

QVariant variantOf(const SQLite::Column &column)
{
    switch (column.getType()) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(column.getInt64()));
    case SQLITE_FLOAT:
        return QVariant(column.getDouble());
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(column.getText()));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(column.getBlob()), column.getBytes()));
    default:
        return QVariant();
    }
}

// The number in a field; an empty or non-numeric field is a fault of the reference data.
double numberOf(const QString &file, const QVariant &value, const QString &table,
                const QString &field, const QString &where)
{
    const int type = value.metaType().id();
    if (type != QMetaType::LongLong && type != QMetaType::Double)
        failText(
            file,
            QStringLiteral("has no number in field %1 of table %2%3.").arg(field, table, where));
    const double number = value.toDouble();
    if (!std::isfinite(number))
        failText(file, QStringLiteral("has no usable number in field %1 of table %2%3.")
                           .arg(field, table, where));
    return number;
}

double numberOf(const QString &file, const SQLite::Column &column, const QString &table,
                const QString &field, const QString &where)
{
    return numberOf(file, variantOf(column), table, field, where);
}

QString textOf(const SQLite::Column &column)
{
    return column.isNull() ? QString() : QString::fromUtf8(column.getText());
}

// Field names of a table or view as declared, in column order; empty when there is none.
QStringList columnsOf(SQLite::Database &db, const char *table)
{
    SQLite::Statement query(db, "SELECT name FROM pragma_table_info(?)");
    query.bind(1, table);
    QStringList names;
    while (query.executeStep())
        names.append(QString::fromUtf8(query.getColumn(0).getText()));
    return names;
}

void checkTables(SQLite::Database &db, const QString &file)
{
    for (const TableFields &t : requiredTables()) {
        const QString table = QString::fromLatin1(t.table);
        QStringList have;
        try {
            have = columnsOf(db, t.table);
        } catch (const SQLite::Exception &e) {
            // A query whose definition names something the file lacks.
            failText(file, QStringLiteral("has a table %1 that cannot be read (%2).")
                               .arg(table, QString::fromUtf8(e.what())));
        }
        if (have.isEmpty()) failText(file, QStringLiteral("has no table %1.").arg(table));
        QStringList lower;
        for (const QString &name : have)
            lower.append(name.toLower());
        for (const QString &field : t.fields)
            if (!lower.contains(field.toLower()))
                failText(file, QStringLiteral("has no field %1 in table %2.").arg(field, table));
        if (table == QLatin1String("future")) {
            QStringList want;
            for (const QString &field : futureFields())
                want.append(field.toLower());
            if (lower.mid(0, want.size()) != want)
                failText(file, QStringLiteral("has the fields of table future in another order; "
                                              "they must be %1.")
                                   .arg(futureFields().join(QStringLiteral(", "))));
        }
    }
}

bool hasRecord(SQLite::Database &db, const char *sql)
{
    SQLite::Statement query(db, sql);
    return query.executeStep();
}

// The writable fields of the report row, looked up by lower-case name.
const QHash<QString, QString> &writableReportFields()
{
    static const QHash<QString, QString> fields = [] {
        QHash<QString, QString> map;
        for (const QString &name : Database::report_fields())
            map.insert(name.toLower(), name);
        return map;
    }();
    return fields;
}

void bindValue(SQLite::Statement &query, int index, const QString &field, const QVariant &value)
{
    if (!value.isValid() || value.isNull()) {
        query.bind(index);
        return;
    }
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            throw std::logic_error(utf8(
                QStringLiteral("Report field %1: the value is not a finite number.").arg(field)));
        query.bind(index, number);
        return;
    }
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        query.bind(index, static_cast<int64_t>(value.toLongLong()));
        return;
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong number = value.toULongLong();
        if (number > qulonglong(std::numeric_limits<int64_t>::max()))
            throw std::logic_error(
                utf8(QStringLiteral("Report field %1: the value is too large.").arg(field)));
        query.bind(index, static_cast<int64_t>(number));
        return;
    }
    case QMetaType::QDate: {
        const QDate date = value.toDate();
        if (date.isValid())
            query.bind(index, utf8(date.toString(Qt::ISODate)));
        else
            query.bind(index);
        return;
    }
    case QMetaType::QString:
        query.bind(index, utf8(value.toString()));
        return;
    default:
        throw std::logic_error(
            utf8(QStringLiteral("Report field %1: values of type %2 cannot be stored.")
                     .arg(field, QString::fromLatin1(value.metaType().name()))));
    }
}

} // namespace

Database::Database(QString path) : m_path(std::move(path)) {}

Database::~Database() = default;

QString Database::default_path()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/brannix.db");
}

const QStringList &Database::report_fields()
{
    // commutegoal is reference data: the program reads it and never writes it.
    static const QStringList fields = brannixFields().mid(1);
    return fields;
}

void Database::open_db(SharedState &state)
{
    m_db.reset();
    requireFile(m_path);

    std::unique_ptr<SQLite::Database> db;
    double commutegoal = 0, maxamt = 0, maxover50 = 0, maxamt3 = 0;
    SharedState::count taxyear = 0;
    try {
        // Without OPEN_CREATE: a file that vanished since the check is an error, never a new
        // empty database.
        db = std::make_unique<SQLite::Database>(utf8(m_path), SQLite::OPEN_READWRITE, 1000);
        // The first read tells a database from any other file.
        hasRecord(*db, "SELECT 1 FROM sqlite_master");
        if (sqlite3_db_readonly(db->getHandle(), "main") == 1)
            failText(m_path, QStringLiteral("cannot be written to; the program keeps its results "
                                            "in it."));
        checkTables(*db, m_path);

        {
            SQLite::Statement query(*db, "SELECT commutegoal FROM brannix ORDER BY rowid LIMIT 1");
            if (!query.executeStep())
                failText(m_path, QStringLiteral("has no record in table brannix."));
            commutegoal = numberOf(m_path, query.getColumn(0), QStringLiteral("brannix"),
                                   QStringLiteral("commutegoal"), QString());
        }
        {
            SQLite::Statement query(
                *db, "SELECT goalamount, \"Year\", over50 FROM goalflag ORDER BY rowid");
            const QString table = QStringLiteral("goalflag");
            int row = 0;
            QVariant lastAmount;
            while (query.executeStep()) {
                ++row;
                const QString where = QStringLiteral(" (row %1)").arg(row);
                if (row == 1) {
                    maxamt = numberOf(m_path, query.getColumn(0), table,
                                      QStringLiteral("goalamount"), where);
                    const double year =
                        numberOf(m_path, query.getColumn(1), table, QStringLiteral("Year"), where);
                    if (year < std::numeric_limits<SharedState::count>::min() ||
                        year > std::numeric_limits<SharedState::count>::max())
                        failText(m_path, QStringLiteral("has no usable tax year in field Year of "
                                                        "table goalflag (row 1)."));
                    taxyear = static_cast<SharedState::count>(std::lround(year));
                    maxover50 = numberOf(m_path, query.getColumn(2), table,
                                         QStringLiteral("over50"), where);
                }
                // The second row is read and not used; the last one gives maxamt3.
                lastAmount = variantOf(query.getColumn(0));
            }
            if (row < 2)
                failText(m_path, QStringLiteral("is incomplete: table goalflag needs at least "
                                                "two rows."));
            maxamt3 = numberOf(m_path, lastAmount, table, QStringLiteral("goalamount"),
                               QStringLiteral(" (row %1)").arg(row));
        }
        if (!hasRecord(*db, "SELECT 1 FROM zorschrpt"))
            failText(m_path, QStringLiteral("has no record in table zorschrpt."));
    } catch (const SQLite::Exception &e) {
        fail(m_path, e);
    }

    m_db = std::move(db);
    state.commutegoal = commutegoal;
    state.maxamt = maxamt;
    state.taxyear = taxyear;
    state.maxover50 = maxover50;
    state.maxamt3 = maxamt3;
    state.maxlimit = state.maxamt;
    state.pensysmsg = QStringLiteral("Are you a member in a Pension System? ");
    state.amtslack = 0.2f;
}

void Database::close()
{
    m_db.reset();
}

bool Database::isOpen() const
{
    return m_db != nullptr;
}

SQLite::Database &Database::sql()
{
    if (!m_db) failText(m_path, QStringLiteral("is not open."));
    return *m_db;
}

void Database::clean_zorunder()
{
    try {
        sql().exec("DELETE FROM zorunder");
    } catch (const SQLite::Exception &e) {
        fail(m_path, e);
    }
}

std::optional<ExemptAmounts> Database::exempt(const QString &id, const QString &filestatus)
{
    try {
        SQLite::Statement query(sql(), "SELECT deduction, exemption FROM exempt"
                                       " WHERE id = ? COLLATE NOCASE"
                                       " AND filestatus = ? COLLATE NOCASE"
                                       " ORDER BY rowid LIMIT 1");
        query.bind(1, utf8(id));
        query.bind(2, utf8(filestatus));
        if (!query.executeStep()) return std::nullopt;
        const QString table = QStringLiteral("exempt");
        const QString where = QStringLiteral(" for %1 %2").arg(id, filestatus);
        ExemptAmounts amounts;
        amounts.deduction =
            numberOf(m_path, query.getColumn(0), table, QStringLiteral("deduction"), where);
        amounts.exemption =
            numberOf(m_path, query.getColumn(1), table, QStringLiteral("exemption"), where);
        return amounts;
    } catch (const SQLite::Exception &e) {
        fail(m_path, e);
    }
}

std::optional<TaxBracket> Database::bracket(const QString &id, const QString &filestatus,
                                            double amount)
{
    try {
        SQLite::Statement query(sql(), "SELECT low, high, surtax, \"Percent\" FROM taxes"
                                       " WHERE id = ?1 COLLATE NOCASE"
                                       " AND filestatus = ?2 COLLATE NOCASE"
                                       " AND low <= ?3 AND ?3 <= high"
                                       " ORDER BY rowid LIMIT 1");
        query.bind(1, utf8(id));
        query.bind(2, utf8(filestatus));
        // The amount is matched as it reads in 15 significant digits, so that a residue of
        // the arithmetic just past a bound (20000.000000000004) still finds its bracket.
        query.bind(3, QString::number(amount, 'g', 15).toDouble());
        if (!query.executeStep()) return std::nullopt;
        const QString table = QStringLiteral("taxes");
        const QString where = QStringLiteral(" for %1 %2").arg(id, filestatus);
        TaxBracket b;
        b.low = numberOf(m_path, query.getColumn(0), table, QStringLiteral("low"), where);
        b.high = numberOf(m_path, query.getColumn(1), table, QStringLiteral("high"), where);
        b.surtax = numberOf(m_path, query.getColumn(2), table, QStringLiteral("surtax"), where);
        b.percent = numberOf(m_path, query.getColumn(3), table, QStringLiteral("Percent"), where);
        return b;
    } catch (const SQLite::Exception &e) {
        fail(m_path, e);
    }
}

std::optional<QDate> Database::paydate(int paycycle)
{
    try {
        SQLite::Statement query(
            sql(), "SELECT paydate FROM paydate WHERE paycycle = ? ORDER BY rowid LIMIT 1");
        query.bind(1, paycycle);
        if (!query.executeStep()) return std::nullopt;
        const QDate date = QDate::fromString(textOf(query.getColumn(0)).left(10), Qt::ISODate);
        if (!date.isValid())
            failText(m_path, QStringLiteral("has no valid date (YYYY-MM-DD) in field paydate of "
                                            "table paydate for pay cycle %1.")
                                 .arg(paycycle));
        return date;
    } catch (const SQLite::Exception &e) {
        fail(m_path, e);
    }
}

QList<RateRow> Database::rates()
{
    try {
        SQLite::Statement query(sql(),
                                "SELECT \"Rate\", rateid, ratemark FROM rate ORDER BY rowid");
        QList<RateRow> rows;
        while (query.executeStep()) {
            RateRow row;
            row.rate = textOf(query.getColumn(0));
            row.rateid = query.getColumn(1).getInt();
            row.ratemark = textOf(query.getColumn(2));
            rows.append(row);
        }
        return rows;
    } catch (const SQLite::Exception &e) {
        fail(m_path, e);
    }
}

void Database::update_report(const QList<QPair<QString, QVariant>> &fields)
{
    if (fields.isEmpty()) return;
    // Names are checked against the table's fixed fields before any SQL is built from them.
    QStringList assignments;
    QSet<QString> seen;
    for (const auto &[name, value] : fields) {
        const auto it = writableReportFields().constFind(name.toLower());
        if (it == writableReportFields().cend())
            throw std::logic_error(
                utf8(QStringLiteral("The report row has no writable field %1.").arg(name)));
        if (seen.contains(*it))
            throw std::logic_error(
                utf8(QStringLiteral("Report field %1 is given twice.").arg(name)));
        seen.insert(*it);
        assignments.append(quoted(*it) + QStringLiteral(" = ?"));
    }
    try {
        SQLite::Statement query(
            sql(), utf8(QStringLiteral("UPDATE brannix SET %1"
                                       " WHERE rowid = (SELECT min(rowid) FROM brannix)")
                            .arg(assignments.join(QStringLiteral(", ")))));
        int index = 0;
        for (const auto &[name, value] : fields) {
            ++index;
            bindValue(query, index, name, value);
        }
        if (query.exec() == 0) failText(m_path, QStringLiteral("has no record in table brannix."));
    } catch (const SQLite::Exception &e) {
        fail(m_path, e);
    }
}

SQLite::Database Database::open_readonly(const QString &path)
{
    requireFile(path);
    try {
        SQLite::Database db(utf8(path), SQLite::OPEN_READONLY, 1000);
        hasRecord(db, "SELECT 1 FROM sqlite_master");
        return db;
    } catch (const SQLite::Exception &e) {
        fail(path, e);
    }
}

ReportRecord Database::read_record(SQLite::Database &db, const QString &source)
{
    // Report commands and the tables they read, as the report layouts name them.
    struct Source {
        QString name;
        QString command;
        const char *sql;
    };
    static const QList<Source> sources = {
        {QStringLiteral("brannix"), QStringLiteral("CurrentReport"),
         "SELECT * FROM brannix ORDER BY rowid LIMIT 1"},
        {QStringLiteral("zorschrpt"), QStringLiteral("zorReport"),
         "SELECT * FROM zorschrpt ORDER BY rowid LIMIT 1"},
        {QStringLiteral("dFuture"), QStringLiteral("zorFuture"), "SELECT * FROM dFuture LIMIT 1"},
    };
    const Source *found = nullptr;
    for (const Source &s : sources)
        if (source.compare(s.name, Qt::CaseInsensitive) == 0 ||
            source.compare(s.command, Qt::CaseInsensitive) == 0)
            found = &s;
    if (!found) throw std::logic_error(utf8(QStringLiteral("No report source %1.").arg(source)));

    const QString file = fileOf(db);
    try {
        SQLite::Statement query(db, found->sql);
        if (!query.executeStep())
            failText(file, QStringLiteral("has no record in table %1.").arg(found->name));
        ReportRecord record;
        for (int i = 0; i < query.getColumnCount(); ++i)
            record.append(QString::fromUtf8(query.getColumnName(i)), variantOf(query.getColumn(i)));
        return record;
    } catch (const SQLite::Exception &e) {
        fail(file, e);
    }
}

ReportRecord Database::read_record(const QString &source)
{
    return read_record(sql(), source);
}
