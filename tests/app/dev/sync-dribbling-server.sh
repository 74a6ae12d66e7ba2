#!/usr/bin/env bash
# hotel-dev sync load against a server that sends its reply a byte every 4 s: each
# try ends at its time-out, the load fails, and the tool exits 1 (2 is kept for
# wrong arguments) within the three tries' time-outs.
# usage: sync-dribbling-server.sh HOTEL_DEV
set -euo pipefail
dev=$1
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
python3 -u - >"$work/port" <<'PY' &
import socket, threading, time
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(16)
print(listener.getsockname()[1], flush=True)
def serve(client):
    try:
        client.recv(65536)
        for byte in b'HTTP/1.1 200 OK\r\nContent-Length: 15\r\n\r\n{"userId":"u1"}':
            client.send(bytes([byte]))
            time.sleep(4)
    except OSError:
        pass
    finally:
        client.close()
while True:
    client, _ = listener.accept()
    threading.Thread(target=serve, args=(client,), daemon=True).start()
PY
server=$!
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
port=$(cat "$work/port")
mkdir "$work/data"
started=$(date +%s)
code=0
out=$("$dev" sync load --server "http://127.0.0.1:$port" --data-dir "$work/data" 2>&1) || code=$?
took=$(($(date +%s) - started))
if [ "$code" != 1 ] || ! grep -qF "load failed (network)" <<<"$out"; then
  echo "FAILED: exit $code: $out" >&2
  exit 1
fi
if [ "$took" -gt 45 ]; then
  echo "FAILED: the load took ${took} s" >&2
  exit 1
fi
echo "ok: exit 1 after ${took} s"
