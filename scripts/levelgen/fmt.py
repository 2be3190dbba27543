# Lays out scene and prefab JSON the way the content files are written: one line per component.
import json
def dump_obj(o, ind):
    pad = "  " * ind
    inner = "  " * (ind + 1)
    parts = []
    for k, v in o.items():
        if k == "components":
            if not v:
                parts.append(inner + '"components": []')
                continue
            comps = [inner + "  " + json.dumps(c) for c in v]
            parts.append(inner + '"components": [\n' + ",\n".join(comps) + "\n" + inner + "]")
        elif k == "children":
            kids = [dump_obj(c, ind + 2) for c in v]
            parts.append(inner + '"children": [\n' + ",\n".join(kids) + "\n" + inner + "]")
        elif k == "overrides":
            parts.append(inner + '"overrides": ' + json.dumps(v))
        else:
            parts.append(inner + json.dumps(k) + ": " + json.dumps(v))
    return pad + "{\n" + ",\n".join(parts) + "\n" + pad + "}"
def tidy(v):
    """Floats to millimetres and whole numbers as integers, so the file reads as it was meant."""
    if isinstance(v, float):
        r = round(v, 3)
        return int(r) if r == int(r) else r
    if isinstance(v, list):
        return [tidy(x) for x in v]
    if isinstance(v, dict):
        return {k: tidy(x) for k, x in v.items()}
    return v
def scene_text(scene):
    scene = tidy(scene)
    return '{\n  "objects": [\n' + ",\n".join(dump_obj(o, 2) for o in scene["objects"]) + "\n  ]\n}\n"
def prefab_text(prefab):
    prefab = tidy(prefab)
    return '{\n  "object":\n' + dump_obj(prefab["object"], 1) + "\n}\n"
