#!/usr/bin/python3
"""A stand-in StatusNotifierWatcher that is also the host, on the session bus the test starts.

Usage: status_notifier_watcher.py ITEMS_FILE [ALSO_NAME]
Once it owns its name it writes "ready" to ITEMS_FILE.ready; every item that registers is
appended to ITEMS_FILE as one line "BUS_NAME OBJECT_PATH". ALSO_NAME is a further name of the
same connection, as GNOME Shell's watcher has org.gnome.Shell beside it.
"""
import os
import sys

from gi.repository import Gio, GLib

WATCHER = "org.kde.StatusNotifierWatcher"
INTERFACE_XML = f"""
<node>
  <interface name="{WATCHER}">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>"""

items_file = sys.argv[1]
items = []


def on_call(connection, sender, path, interface, method, parameters, invocation):
    if method == "RegisterStatusNotifierItem":
        (service,) = parameters.unpack()
        # An item names its bus name (object at the usual path) or only its object path.
        if service.startswith("/"):
            bus_name, object_path = sender, service
        else:
            bus_name, object_path = service, "/StatusNotifierItem"
        items.append(f"{bus_name}{object_path}")
        with open(items_file, "a") as f:
            f.write(f"{bus_name} {object_path}\n")
        connection.emit_signal(None, path, WATCHER, "StatusNotifierItemRegistered",
                               GLib.Variant("(s)", (items[-1],)))
    invocation.return_value(None)


def on_get(connection, sender, path, interface, name):
    return {
        "RegisteredStatusNotifierItems": GLib.Variant("as", items),
        "IsStatusNotifierHostRegistered": GLib.Variant("b", True),
        "ProtocolVersion": GLib.Variant("i", 0),
    }[name]


def on_acquired(connection, name):
    with open(items_file + ".ready", "w") as f:
        f.write("ready\n")


def on_lost(connection, name):
    sys.exit(f"could not own {name}")


bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
node = Gio.DBusNodeInfo.new_for_xml(INTERFACE_XML)
bus.register_object("/StatusNotifierWatcher", node.interfaces[0], on_call, on_get, None)
# The host side: a name of its own, as a panel's tray holds it.
Gio.bus_own_name_on_connection(bus, f"org.kde.StatusNotifierHost-{os.getpid()}",
                               Gio.BusNameOwnerFlags.NONE, None, None)
if len(sys.argv) > 2:
    Gio.bus_own_name_on_connection(bus, sys.argv[2], Gio.BusNameOwnerFlags.NONE, None, None)
Gio.bus_own_name_on_connection(bus, WATCHER, Gio.BusNameOwnerFlags.NONE, on_acquired, on_lost)
GLib.MainLoop().run()
