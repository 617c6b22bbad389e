// A StatusNotifierWatcher of the test's own and a reader of the item it watches, for the
// end-to-end tests of the menu-bar icon on a private session bus.
//   tray_probe watch           own org.kde.StatusNotifierWatcher; print "item <service><path>" per item
//   tray_probe menu            print the item's menu: one label per line, submenu entries indented
//                              by two spaces, separators as "---", disabled entries end in " [disabled]"
//   tray_probe tooltip         print the item's tooltip title
//   tray_probe property <name> print a text property of the item (Title, IconName, Id, …)
//   tray_probe click <label>   choose the menu entry with this label
//   tray_probe activate        a primary click on the icon
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDateTime>
#include <QStringList>
#include <cstdio>

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kMenuInterface = QStringLiteral("com.canonical.dbusmenu");

// Flushed line by line, because a pipe is otherwise buffered in blocks and a reader of "watch",
// which keeps running, would wait for its lines.
void out(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Returns the exit status 1, so that a caller can report and leave in one statement.
int fail(const QString &why)
{
    std::fputs(qPrintable(QStringLiteral("tray_probe: %1\n").arg(why)), stderr);
    return 1;
}

// The properties, slots and signals are exported under the interface name given in the class info.
// Their names are the names on the bus and must stay spelled as they are.
class Watcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    QStringList items() const { return _items; }
    // Says that a host is present, since a tray item may ask for this before it registers.
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public Q_SLOTS:
    // Qt fills in the message parameter itself; it is not an argument of the bus call. It supplies
    // the caller's connection name: "/Item" sent by ":1.7" becomes ":1.7/Item", while
    // "org.example" becomes "org.example/StatusNotifierItem".
    void RegisterStatusNotifierItem(const QString &serviceOrPath, const QDBusMessage &message)
    {
        // An item names its service, or only its path on the caller's connection.
        const QString entry = serviceOrPath.startsWith(QLatin1Char('/')) ? message.service() + serviceOrPath
                                                                          : serviceOrPath + QStringLiteral("/StatusNotifierItem");
        _items.append(entry);
        out(QStringLiteral("item ") + entry);
        Q_EMIT StatusNotifierItemRegistered(entry);
    }
    // Accepted without effect, as the host property is fixed.
    void RegisterStatusNotifierHost(const QString &) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString &item);
    void StatusNotifierItemUnregistered(const QString &item);
    void StatusNotifierHostRegistered();

private:
    QStringList _items;
};

// An entry of the watcher split in two: the bus name, and the object path with its leading slash.
struct Item
{
    QString service;
    QString path;
};

// Reads one property with a blocking call of at most 5 seconds. An error, a timeout and an empty
// reply all give nothing, so callers cannot tell a missing property from a missing service.
std::optional<QVariant> property(const QString &service, const QString &path, const QString &interface, const QString &name)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                       QStringLiteral("Get"));
    call << interface << name;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    // Get wraps the value in a variant of its own, which is taken off here. A structure comes out
    // as a QDBusArgument that the caller still has to read field by field.
    return reply.arguments().first().value<QDBusVariant>().variant();
}

// Asks whichever process owns the watcher name, so a "watch" has to be running beside the other
// commands.
std::optional<Item> watchedItem()
{
    const std::optional<QVariant> items = property(kWatcherService, kWatcherPath, kWatcherService,
                                                   QStringLiteral("RegisteredStatusNotifierItems"));
    if (!items || items->toStringList().isEmpty())
        return std::nullopt;
    // The newest registration is at the end, so a program started again is found rather than its
    // earlier run.
    const QString entry = items->toStringList().last();
    // A bus name holds no slash, so the first one starts the path: ":1.7/StatusNotifierItem"
    // splits into ":1.7" and "/StatusNotifierItem".
    const qsizetype slash = entry.indexOf(QLatin1Char('/'));
    return Item{entry.left(slash), entry.mid(slash)};
}

// One menu entry with its submenu. The menu protocol may leave out properties that have their
// default value, so readers must supply the default themselves.
struct MenuNode
{
    int id = 0;
    QVariantMap properties;
    QList<MenuNode> children;
};

// Reads one layout structure: id, property map, then an array of children. The fields can be read
// only in this order, and each begin needs its matching end.
void readNode(const QDBusArgument &argument, MenuNode &node)
{
    argument.beginStructure();
    argument >> node.id >> node.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        MenuNode childNode;
        // Each child sits in a variant that holds the same structure again, so it is read from an
        // argument of its own.
        readNode(child.variant().value<QDBusArgument>(), childNode);
        node.children.append(childNode);
    }
    argument.endArray();
    argument.endStructure();
}

// Fetches the whole menu of an item. The path of the menu object is handed back too, because
// runClick sends its event to that same object.
std::optional<MenuNode> menuLayout(const Item &item, QString *menuPath)
{
    const std::optional<QVariant> menu = property(item.service, item.path, kItemInterface, QStringLiteral("Menu"));
    if (!menu)
        return std::nullopt;
    *menuPath = menu->value<QDBusObjectPath>().path();
    QDBusMessage call = QDBusMessage::createMethodCall(item.service, *menuPath, kMenuInterface, QStringLiteral("GetLayout"));
    // From the root entry 0, at unlimited depth (-1), with all properties (an empty list of
    // names).
    call << 0 << -1 << QStringList();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    // The reply is a revision number followed by the layout, hence two arguments and index 1
    // below.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2)
        return std::nullopt;
    MenuNode root;
    readNode(reply.arguments().at(1).value<QDBusArgument>(), root);
    return root;
}

// The label as the item sends it, with any mnemonic underscore left in; "click" compares with this
// same text. Empty when the entry has none.
QString label(const MenuNode &node) { return node.properties.value(QStringLiteral("label")).toString(); }

void printNodes(const QList<MenuNode> &nodes, const QString &indent)
{
    for (const MenuNode &node : nodes) {
        // Visible unless stated otherwise. A hidden entry is left out together with its submenu.
        if (!node.properties.value(QStringLiteral("visible"), true).toBool())
            continue;
        if (node.properties.value(QStringLiteral("type")).toString() == QLatin1String("separator")) {
            out(indent + QStringLiteral("---"));
            continue;
        }
        const bool enabled = node.properties.value(QStringLiteral("enabled"), true).toBool();
        // A disabled "Quit" in a first-level submenu prints as "  Quit [disabled]".
        out(indent + label(node) + (enabled ? QString() : QStringLiteral(" [disabled]")));
        printNodes(node.children, indent + QStringLiteral("  "));
    }
}

// Searches depth first: an entry, then its submenu, then the next entry, so the first match in
// printed order wins. Hidden entries are searched too. The result points into the given tree and
// is valid only as long as that is.
const MenuNode *findLabel(const QList<MenuNode> &nodes, const QString &text)
{
    for (const MenuNode &node : nodes) {
        if (label(node) == text)
            return &node;
        if (const MenuNode *inner = findLabel(node.children, text))
            return inner;
    }
    return nullptr;
}

int runWatch(QCoreApplication &app)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    auto *watcher = new Watcher;
    // The object is exported before the name is taken, so that an item which reacts to the name
    // finds the object in place.
    if (!bus.registerObject(kWatcherPath, watcher,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties | QDBusConnection::ExportAllSignals))
        return fail(QStringLiteral("cannot export the watcher"));
    // Fails when another process already owns the name.
    if (!bus.registerService(kWatcherService))
        return fail(QStringLiteral("cannot own %1").arg(kWatcherService));
    // Printed once both steps succeeded: from here on an item can register.
    out(QStringLiteral("watching"));
    return app.exec();
}

int runMenu()
{
    const std::optional<Item> item = watchedItem();
    if (!item)
        return fail(QStringLiteral("no item registered"));
    QString menuPath;
    const std::optional<MenuNode> root = menuLayout(*item, &menuPath);
    if (!root)
        return fail(QStringLiteral("no menu"));
    // The root is only the container of the entries and is not printed.
    printNodes(root->children, QString());
    return 0;
}

int runToolTip()
{
    const std::optional<Item> item = watchedItem();
    if (!item)
        return fail(QStringLiteral("no item registered"));
    const std::optional<QVariant> tip = property(item->service, item->path, kItemInterface, QStringLiteral("ToolTip"));
    if (!tip)
        return fail(QStringLiteral("no tooltip"));
    // (icon name, icon pixmaps, title, text)
    const QDBusArgument argument = tip->value<QDBusArgument>();
    QString iconName, title, text;
    argument.beginStructure();
    argument >> iconName;
    argument.beginArray();
    // The pixmaps are read and dropped, since the title after them can be reached only by reading
    // past them.
    while (!argument.atEnd()) {
        int width = 0, height = 0;
        QByteArray bytes;
        argument.beginStructure();
        argument >> width >> height >> bytes;
        argument.endStructure();
    }
    argument.endArray();
    argument >> title >> text;
    argument.endStructure();
    out(title);
    return 0;
}

int runProperty(const QString &name)
{
    const std::optional<Item> item = watchedItem();
    if (!item)
        return fail(QStringLiteral("no item registered"));
    const std::optional<QVariant> value = property(item->service, item->path, kItemInterface, name);
    if (!value)
        return fail(QStringLiteral("no property %1").arg(name));
    // A value with no text form, such as a structure, prints an empty line.
    out(value->toString());
    return 0;
}

// Chooses an entry by sending the event a menu host would send; no menu is opened on screen.
int runClick(const QString &text)
{
    const std::optional<Item> item = watchedItem();
    if (!item)
        return fail(QStringLiteral("no item registered"));
    QString menuPath;
    const std::optional<MenuNode> root = menuLayout(*item, &menuPath);
    // Points into the tree above, which lives until the end of the function.
    const MenuNode *node = root ? findLabel(root->children, text) : nullptr;
    if (!node)
        return fail(QStringLiteral("no menu entry \"%1\"").arg(text));
    QDBusMessage call = QDBusMessage::createMethodCall(item->service, menuPath, kMenuInterface, QStringLiteral("Event"));
    // Entry id, event name, event data and time. The types have to match the method's signature:
    // the data must travel as a variant and the time as an unsigned 32-bit number.
    call << node->id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0))
         << static_cast<uint>(QDateTime::currentSecsSinceEpoch());
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    // A timeout also arrives as an error message, so it ends in status 1 as well.
    return reply.type() == QDBusMessage::ErrorMessage ? fail(reply.errorMessage()) : 0;
}

int runActivate()
{
    const std::optional<Item> item = watchedItem();
    if (!item)
        return fail(QStringLiteral("no item registered"));
    QDBusMessage call = QDBusMessage::createMethodCall(item->service, item->path, kItemInterface, QStringLiteral("Activate"));
    // The arguments are a screen position; no real pointer is involved, so 0, 0 is sent.
    call << 0 << 0;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ErrorMessage ? fail(reply.errorMessage()) : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    // Checked before the command is looked at, so without a bus even a wrong command reports this.
    if (!QDBusConnection::sessionBus().isConnected())
        return fail(QStringLiteral("no session bus"));
    if (command == QLatin1String("watch"))
        return runWatch(app);
    if (command == QLatin1String("menu"))
        return runMenu();
    if (command == QLatin1String("tooltip"))
        return runToolTip();
    // The count includes the command itself, so a name or label with spaces has to arrive as one
    // quoted argument; otherwise the usage is shown.
    if (command == QLatin1String("property") && args.size() == 2)
        return runProperty(args.at(1));
    if (command == QLatin1String("click") && args.size() == 2)
        return runClick(args.at(1));
    if (command == QLatin1String("activate"))
        return runActivate();
    return fail(QStringLiteral("usage: tray_probe watch | menu | tooltip | property <name> | click <label> | activate"));
}

#include "tray_probe.moc"
