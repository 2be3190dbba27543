"""Writing generated content files, or checking that the committed ones are current."""
import os
import sys


def write_or_check(files, check):
    """files: {path: bytes}. Writes them, or with check compares them; 1 when any is out of date."""
    stale = []
    for path, data in files.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        stale.append(path)
            except OSError:
                stale.append(path)
        else:
            with open(path, "wb") as f:
                f.write(data)
    if stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0
