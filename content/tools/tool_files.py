"""File writes the content scripts share: a file is written only when its text
changes (so the build re-rasterises only what changed), and a folder of pictures
keeps only the ones a script still draws."""
import os


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_svgs(sprites_dir, folder, svgs, prune=True):
    """Writes KEY.svg under sprites_dir for every key -> SVG text of svgs, and (with
    prune) removes the other SVGs directly in sprites_dir/folder (not in its
    sub-folders). A folder that two scripts write into is written without prune, or
    each would remove the other's pictures."""
    folder_path = os.path.join(sprites_dir, folder)
    os.makedirs(folder_path, exist_ok=True)
    wanted = set()
    for key, text in svgs.items():
        path = os.path.join(sprites_dir, key + ".svg")
        wanted.add(os.path.abspath(path))
        write_if_changed(path, text)
    if not prune:
        return
    for name in os.listdir(folder_path):
        path = os.path.abspath(os.path.join(folder_path, name))
        if name.endswith(".svg") and os.path.isfile(path) and path not in wanted:
            os.remove(path)
