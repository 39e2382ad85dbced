#!/usr/bin/python3
"""idle_peers.py SOCKET COUNT: connects COUNT sockets to the ornament's instance socket and sends
nothing. Prints "connected COUNT" once all are connected, then "dropped N" once the ornament has
closed all of them, or after a minute with the number it closed."""
import selectors
import socket
import sys
import time

path, count = sys.argv[1], int(sys.argv[2])
peers = []
for _ in range(count):
    peer = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    peer.connect(path)  # blocking: waits while the ornament's queue is full
    peers.append(peer)
print("connected", len(peers), flush=True)

waiting = selectors.DefaultSelector()
for peer in peers:
    peer.setblocking(False)
    waiting.register(peer, selectors.EVENT_READ)
dropped = 0
give_up = time.monotonic() + 60
while dropped < count and time.monotonic() < give_up:
    for key, _ in waiting.select(timeout=1):
        try:
            data = key.fileobj.recv(16)
        except ConnectionResetError:
            data = b""
        if not data:
            waiting.unregister(key.fileobj)
            dropped += 1
print("dropped", dropped, flush=True)
