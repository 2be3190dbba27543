# Writes content/scenes/level.json: the shared level rig and fifteen levels' markers, content and routes.
import json, math
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

def rect(amin, amax, omin, omax):
    return {"type": "UiRect", "fields": {"anchorMin": amin, "anchorMax": amax, "offsetMin": omin, "offsetMax": omax}}
FULL = rect([0, 0], [1, 1], [0, 0], [0, 0])
def image(color, sprite=None, **kw):
    f = {"color": color}
    if sprite: f["sprite"] = sprite
    f.update(kw)
    return {"type": "Image", "fields": f}
def text(s, size, color="#FFFFFF", align="MiddleCenter"):
    return {"type": "Text", "fields": {"text": s, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}}
def label(s, size=28):
    return {"name": "Label", "components": [rect([0, 0], [1, 1], [8, 4], [-8, -4]), text(s, size)]}
def click(target, method, **kw):
    b = {"target": target, "method": method}
    b.update(kw)
    return b
CLICK = click("ClickSound", "play", component="AudioSource")
def button(name, caption, r, calls, color="#546E7A", extra=()):
    return {"name": name, "components": [r, image(color, "button"), {"type": "Button", "fields": {"onClick": calls + [CLICK]}}] + list(extra),
            "children": [label(caption)]}
def centred(x, y, w, h):
    return rect([0.5, 0.5], [0.5, 0.5], [x - w / 2, y - h / 2], [x + w / 2, y + h / 2])
GM = "Controller"
def dialog(name, title, buttons, body=None):
    kids = [{"name": "Title", "components": [centred(0, 130, 600, 70), text(title, 52)]}]
    if body: kids.append(body)
    kids += buttons
    return {"name": name, "components": [FULL], "children": [
        {"name": "Veil", "components": [FULL, image("#000000A0")]},
        {"name": "Window", "components": [centred(0, 0, 760, 420), image("#1B2A4A", "panel")], "children": kids}]}
def row(names, y=-120):
    xs = {1: [0], 2: [-150, 150], 3: [-240, 0, 240]}[len(names)]
    return [button(n, c, centred(x, y, 210, 70), calls) for x, (n, c, calls) in zip(xs, names)]
RESTART = ("Restart", "RESTART", [click(GM, "restartGame")])
HOME = ("Home", "MENU", [click(GM, "backToMain")])
C = "LevelCanvas/"

def overlay(name, target):
    return {"name": name, "active": False, "components": [FULL,
            {"type": "LoadingManager", "fields": {"LevelName": target, "fill": C + name + "/Track/Bar", "loadingText": C + name + "/Status"}}],
            "children": [
                {"name": "Background", "components": [FULL, image("#8090B0", "menu_bg")]},
                {"name": "Title", "components": [centred(0, 60, 800, 90), text("LOADING", 64)]},
                {"name": "Track", "components": [centred(0, -40, 700, 34), image("#0B1530")], "children": [
                    {"name": "Bar", "components": [rect([0, 0], [1, 1], [3, 3], [-3, -3]),
                                                   image("#FFFFFF", "bar_fill", raycastTarget=False, fillMethod="Horizontal", fillAmount=0)]}]},
                {"name": "Status", "components": [centred(0, -100, 700, 50), text("Loading...", 30, "#E0E0E0")]}]}

def touch(name, caption, r, action, extra=()):
    return {"name": name, "components": [r, image("#FFFFFF60", "button"), {"type": "TouchControl", "fields": {"action": action}}] + list(extra),
            "children": [label(caption, 24)]}

def canvas():
    outline = lambda: {"type": "Outline", "fields": {"effectColor": "#FFD54F", "effectDistance": [4, -4]}}
    hud = {"name": "Hud", "tag": "ControlsCanvas", "components": [FULL,
           {"type": "MobileControlsSwitch", "fields": {"touchButtons": C + "Hud/Buttons", "steeringWheel": C + "Hud/Wheel"}}], "children": [
        {"name": "ParkCountdown", "active": False, "components": [centred(0, 120, 200, 120), image("#0B1530C0", "panel")],
         "children": [{"name": "Count", "components": [FULL, text("3", 80, "#FFD54F")]}]},
        {"name": "HitchWarning", "active": False, "components": [centred(0, 220, 700, 50), text("Hitch the trailer first!", 34, "#FF5252")]},
        {"name": "Clock", "components": [rect([0.5, 1], [0.5, 1], [-120, -70], [120, -14]), image("#0B1530C0"), text("00:00:00", 34)]},
        button("Pause", "II", rect([1, 1], [1, 1], [-100, -90], [-20, -14]), [click(GM, "pauseGame")]),
        button("reset", "RESET", rect([1, 1], [1, 1], [-260, -90], [-120, -14]), [click(C + "Hud/reset", "resetMe", component="checkPointgeter")],
               extra=[{"type": "checkPointgeter"}]),
        {"name": "MiniMap", "components": [rect([0, 1], [0, 1], [20, -240], [240, -20]),
                                           {"type": "MapView", "fields": {"rig": "MiniMapRig", "viewSize": 140, "backgroundColor": "#2E5E2E"}}],
         "children": [{"name": "Compass", "components": [rect([0.5, 0.5], [0.5, 0.5], [-12, -12], [12, 12]), image("#FF5252", "compass_needle"),
                                                          {"type": "MiniMapCompass"}]}]},
        {"name": "NitroGauge", "components": [rect([1, 1], [1, 1], [-260, -130], [-20, -104]), image("#FF9100", "bar_fill", fillMethod="Horizontal", fillAmount=1)]},
        {"name": "Nitro", "components": [rect([1, 0], [1, 0], [-160, 140], [-40, 240]), image("#FF910090", "button"),
                                          {"type": "TouchControl", "fields": {"action": "Nitro",
                                           "pointerDown": [click("PlayerHolder/Truck", "pressForNos")],
                                           "pointerUp": [click("PlayerHolder/Truck", "releaseNos")]}}], "children": [label("NOS", 24)]},
        {"name": "Door", "active": False, "components": [rect([0.5, 0], [0.5, 0], [-90, 150], [90, 240]), image("#FFFFFF", "door_closed"),
            {"type": "Button", "fields": {"onClick": [click(C + "Hud/Door", "pressMe"), CLICK]}}, {"type": "busFinderIncomplete", "fields": {"mGateManager": "Doors"}}]},
        touch("Throttle", "GO", rect([1, 0], [1, 0], [-160, 20], [-40, 130]), "Throttle"),
        touch("Brake", "BRAKE", rect([1, 0], [1, 0], [-300, 20], [-180, 130]), "Brake"),
        touch("Handbrake", "HAND", rect([1, 0], [1, 0], [-440, 20], [-320, 100]), "Handbrake"),
        {"name": "Buttons", "components": [rect([0, 0], [0, 0], [20, 20], [300, 130])], "children": [
            touch("Left", "<", rect([0, 0], [0, 1], [0, 0], [120, 0]), "Left"),
            touch("Right", ">", rect([1, 0], [1, 1], [-120, 0], [0, 0]), "Right")]},
        {"name": "Wheel", "components": [rect([0, 0], [0, 0], [40, 150], [240, 350]), image("#FFFFFFA0", "steering_wheel"),
                                          {"type": "SteeringWheel", "fields": {"maximumSteeringAngle": 200, "returnSpeed": 300}}]},
        {"name": "Gears", "components": [rect([1, 0.5], [1, 0.5], [-90, -100], [-40, 100]), image("#0B1530A0"), {"type": "Scrollbar"},
                                          {"type": "gearManager", "fields": {"gearSlider": C + "Hud/Gears", "imagee": [C + "Hud/Gears/Drive", C + "Hud/Gears/Reverse"]}}],
         "children": [{"name": "Drive", "components": [rect([0, 0.5], [1, 1], [0, 0], [0, 0]), image("#66BB6A"), text("D", 30)]},
                      {"name": "Reverse", "components": [rect([0, 0], [1, 0.5], [0, 0], [0, 0]), image("#EF5350"), text("R", 30)]}]}]}
    modes = [button("Touch", "BUTTONS", centred(-240, -30, 210, 60), [click("TruckManager", "useBTNnow")], extra=[outline()]),
             button("SteeringWheel", "WHEEL", centred(0, -30, 210, 60), [click("TruckManager", "useStreeingNow")], extra=[outline()]),
             button("Tilt", "TILT", centred(240, -30, 210, 60), [click("TruckManager", "useTiltNow")], extra=[outline()])]
    # Shown as it is for the levels past the tenth, whose objectives the level data does not supply.
    objective_text = {"name": "ObjText", "components": [centred(0, 20, 660, 160), text("Follow the road and finish the job before the clock runs out.", 32)]}
    kids = [hud,
            dialog("Objective", "OBJECTIVE", [button("Ok", "OK", centred(0, -130, 220, 70), [click(GM, "readForGame")])], objective_text),
            dialog("Pause", "PAUSED", modes + row([("Resume", "RESUME", [click(GM, "resumeGame")]), RESTART, HOME], -130)),
            dialog("Failed", "LEVEL FAILED", row([RESTART, HOME])),
            dialog("TimesUp", "TIME'S UP", row([RESTART, HOME])),
            dialog("Complete", "LEVEL COMPLETE", row([("Next", "NEXT", [click(GM, "nextLevel")]), RESTART, HOME]),
                   {"name": "Reward", "components": [centred(0, 40, 600, 60), text("+1000", 44, "#FFD54F")]}),
            {"name": "Start", "components": [FULL, {"type": "HIDEME"}], "children": [
                {"name": "Veil", "components": [FULL, image("#00000060")]},
                button("Go", "START", centred(0, 0, 300, 100), [click(GM, "showObjectives"), click(C + "Start", "hideMe")], color="#43A047")]},
            {"name": "Cover", "components": [FULL, image("#0B1530")]},
            overlay("RestartLoading", "level"), overlay("NextLoading", "level"), overlay("BackLoading", "startMenu")]
    # the congratulation stands where the next button would
    complete = kids[5]["children"][1]["children"]
    complete.append({"name": "Congo", "components": [centred(-240, -120, 210, 70), text("ALL DONE!", 34, "#FFD54F")]})
    return {"name": "LevelCanvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}}],
            "children": kids}

def box(name, pos, size, mat, rot=None, solid=True, extra=()):
    o = {"name": name, "position": pos, "components": [], "children": [
        {"name": "Mesh", "scale": size, "components": [{"type": "MeshRenderer", "fields": {"mesh": "box", "material": mat}}]}]}
    if rot: o["rotation"] = rot
    if solid: o["components"].append({"type": "BoxCollider", "fields": {"size": size}})
    o["components"] += list(extra)
    return o

def trigger(name, pos, size, comps, rot=None, children=()):
    o = {"name": name, "position": pos, "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": size}}] + comps}
    if rot: o["rotation"] = rot
    if children: o["children"] = list(children)
    return o

def road(points, width=10):
    """Flat road pieces between consecutive points (visual only: the ground plane carries the wheels)."""
    out = []
    for n, (a, b) in enumerate(zip(points, points[1:])):
        dx, dz = b[0] - a[0], b[2] - a[2]
        length = math.hypot(dx, dz)
        yaw = math.degrees(math.atan2(dx, dz))
        out.append({"name": "Road%d" % n, "position": [(a[0] + b[0]) / 2, 0.01, (a[2] + b[2]) / 2], "rotation": [0, yaw, 0],
                    "scale": [width, 1, length + width], "components": [{"type": "MeshRenderer", "fields": {"mesh": "plane", "material": "steel"}}]})
    return out

TRUCK = "PlayerHolder/Truck"
WHEELS = [TRUCK + "/Wheel" + n for n in ("FL", "FR", "RL", "RR")]

def level_objects(i, kind, ox):
    """Content root, start marker and route of level index i, laid out around x = ox."""
    L = "Levels/Level%d/" % (i + 1)
    start = [ox, 1.0, 0]
    if kind in ("destination", "finish"):
        # legs of the road from the start marker: (metres to the side, metres ahead)
        legs = ROADS[i]
        way = [[ox, 0, 0]]
        for dx, dz in legs:
            way.append([way[-1][0] + dx, 0, way[-1][2] + dz])
        end, yaw = way[-1], math.degrees(math.atan2(legs[-1][0], legs[-1][1]))
        fwd = [math.sin(math.radians(yaw)), math.cos(math.radians(yaw))]
        route = [(p, 45 if n == 0 else 35, 6) for n, p in enumerate(way[1:-1])]
        if kind == "destination":
            goal = trigger("Destination", [end[0] + 5 * fwd[0], 1.5, end[2] + 5 * fwd[1]], [12, 4, 12],
                           [{"type": "DestinationManager", "fields": {"Tag": "Player", "carCamra": "MainCamera",
                                                                     "DestinationCamra": L + "Destination/Camera", "fireWorks": L + "Destination/FireWorks"}}],
                           rot=[0, yaw, 0],
                           children=[{"name": "Camera", "position": [0, 10, -25], "rotation": [20, 0, 0], "components": [{"type": "Camera"}]},
                                     {"name": "FireWorks", "position": [0, 3, 0], "components": [{"type": "ParticleSystem", "fields": {"looping": True, "emissionRate": 40, "startColor": "#FFD54F"}}]},
                                     {"name": "Depot", "position": [0, 2.5, 14], "scale": [20, 5, 6], "components": [{"type": "MeshRenderer", "fields": {"mesh": "box", "material": "garageWall"}}]}])
            content = road(way) + [goal]
            route.append(([end[0] + 5 * fwd[0], 0, end[2] + 5 * fwd[1]], 30, 3, True))
        else:
            line = trigger("FinishLine", [end[0] - 10 * fwd[0], 1.5, end[2] - 10 * fwd[1]], [14, 4, 2],
                           [{"type": "finish", "fields": {"followCamera": "MainCamera", "truckController": TRUCK, "wheel_colliders": WHEELS,
                                                          "lookatt": "LookCamera", "_NOS": TRUCK}}],
                           rot=[0, yaw, 0],
                           children=[{"name": "Banner", "position": [0, 5, 0], "scale": [14, 1, 0.3], "components": [{"type": "MeshRenderer", "fields": {"mesh": "box", "material": "stripeRed"}}]}])
            content = road(way) + [line]
            route.append(([end[0] - 5 * fwd[0], 0, end[2] - 5 * fwd[1]], 35, 4, True))
    elif kind == "bus":
        gap = {3: 80, 8: 95, 12: 110}.get(i, 80)
        stops = [60, 60 + gap, 60 + 2 * gap]
        way = [[ox, 0, 0], [ox, 0, stops[-1] + 20]]
        content = road(way)
        # (pick here, drop here) per stop: names of the passengers
        plan = [(["ManA", "ManB"], []), (["ManC"], ["ManA", "ManB"]), ([], ["ManC"])]
        seat = {"ManA": 0, "ManB": 1, "ManC": 2}
        pick_at = {m: k for k, (ps, _) in enumerate(plan) for m in ps}
        drop_at = {m: k for k, (_, ds) in enumerate(plan) for m in ds}
        for k, z in enumerate(stops):
            content.append(trigger("Stop%d" % (k + 1), [ox, 1.5, z], [7, 4, 12],
                [{"type": "parkManager", "fields": {"completeCheckPoint": k == len(stops) - 1, "drivingCamera": "MainCamera",
                    "minimumParkingOffset": -1, "maximumParkingOffset": 12, "busSpeed": 5, "gateButton": C + "Hud/Door",
                    "myallPassanger": [L + m for m in plan[k][0]], "myPassanger": len(plan[k][0]),
                    "myDropPassanger": len(plan[k][1]), "dropMyPassangerPlz": [L + m for m in plan[k][1]],
                    "activeNext": L + "Stop%d" % (k + 2) if k + 1 < len(stops) else None}}],
                children=[{"name": "Shelter", "position": [8, 0.5, 0], "scale": [2, 3, 6], "components": [{"type": "MeshRenderer", "fields": {"mesh": "box", "material": "glass"}}]}]))
            if k: content[-1]["active"] = False
            for n, m in enumerate(plan[k][0]):
                content.append({"name": m, "tag": "pick", "position": [ox + 7.5, 1.25, z + 1.2 * n], "components": [
                    {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False, "mass": 70}},
                    {"type": "BoxCollider", "fields": {"size": [0.3, 1.6, 0.3]}},
                    {"type": "Animator", "fields": {"states": ["idle", "walk", "sit"]}},
                    {"type": "manController", "fields": {"moveSpeed": 2, "myAnim": L + m, "myPickPoint": L + "Stop%d" % (pick_at[m] + 1),
                                                         "myDropPoint": L + "Stop%d" % (drop_at[m] + 1), "mySeatIndex": seat[m]}}],
                    "children": [{"name": "Body", "scale": [0.5, 1.6, 0.5], "components": [{"type": "MeshRenderer", "fields": {"mesh": "capsule", "material": "paintBlue"}}]}]})
        route = []
        for k, z in enumerate(stops):
            route.append(([ox, 0, z], 30, 7, True, None, 1.0))
            route.append((None, 0, 0, False, C + "Hud/Door", 8.0))  # open: the riders walk
            route.append((None, 0, 0, False, C + "Hud/Door", 2.5))  # close: the bus is handed back
    elif kind == "parking":
        T = L + "Trailer/"
        backing = i in REVERSE_BAYS  # the bay lies behind the trailer: the rig is backed in
        bay_z = {2: 70, 6: -34, 11: -30, 14: 110}.get(i, 80)
        way = [[ox, 0, bay_z - 18], [ox, 0, 10]] if backing else [[ox, 0, -18], [ox, 0, bay_z + 10]]
        trailer = {"name": "Trailer", "tag": "Trailer", "position": [ox, 0.3, -16], "components": [
            {"type": "Rigidbody", "fields": {"mass": 1200, "centerOfMass": [0, 0.8, 0]}},
            {"type": "BoxCollider", "fields": {"size": [2.4, 1.4, 8], "center": [0, 1.6, 0]}},
            {"type": "ConfigurableJoint", "fields": {"anchor": [0, 0.95, 4.3]}},
            {"type": "trailerAttached", "fields": {"mCamera": "MainCamera", "height": 5, "distance": 17}}],
            "children": [
                {"name": "Box", "position": [0, 1.9, 0], "scale": [2.4, 2.0, 8], "components": [{"type": "MeshRenderer", "fields": {"mesh": "box", "material": "cargoWhite"}}]},
                {"name": "Hitch", "position": [0, 0.95, 5.0], "components": [
                    {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [1.6, 1.6, 1.6]}},
                    {"type": "EuroTruckJoint", "fields": {"_ConfigurableJoint": L + "Trailer", "TruckEngine": TRUCK, "parent": L + "Trailer",
                        "arrow": L + "Arrow", "trailerPoint": TRUCK + "/TrailerPoint", "trailer": L + "Trailer", "boundary": L + "Boundary"}}]}]
            + [{"name": "Wheel%d" % n, "position": [x, 0.45, z], "components": [{"type": "VehicleWheel", "fields": {"radius": 0.5, "wheelModel": T + "Wheel%d/Model" % n}}],
                "children": [{"name": "Model", "children": [mesh("Tyre", "cylinder", "tyre", [0, 0, 0], [1, 0.4, 1], rot=[0, 0, 90])]}]}
               for n, (x, z) in enumerate([(-1.1, -2.4), (1.1, -2.4), (-1.1, -3.6), (1.1, -3.6)])]}
        bay = {"name": "Bay", "position": [ox, 0, bay_z], "components": [
            {"type": "ParkingManager", "fields": {"TimerCountMen": C + "Hud/ParkCountdown", "CountDownText": C + "Hud/ParkCountdown/Count",
                                                  "ParkRenderer": L + "Bay/Marking"}}],
            "children": [
                {"name": "Marking", "position": [0, 0.02, -3.8], "scale": [5, 1, 16], "components": [{"type": "MeshRenderer", "fields": {"mesh": "plane", "material": "bayMarking"}}]},
                trigger("Front", [0, 1.5, 0], [4, 3, 5], [{"type": "ParkingTrigger", "fields": {"tNum": 1, "warning": C + "Hud/HitchWarning", "tManager": L + "Bay"}}]),
                trigger("Back", [0, 1.5, -7.6], [4, 3, 7], [{"type": "ParkingTrigger", "fields": {"tNum": 2, "warning": C + "Hud/HitchWarning", "tManager": L + "Bay"}}]),
                box("WallLeft", [-3.5, 1.5, -3.8], [0.5, 3, 16], "garageWall"), box("WallRight", [3.5, 1.5, -3.8], [0.5, 3, 16], "garageWall")]}
        content = road(way) + [trailer, bay,
            {"name": "Arrow", "position": [ox, 3.5, -10], "rotation": [0, 180, 0], "components": [{"type": "MeshRenderer", "fields": {"mesh": "box", "material": "paintYellow"}}],
             "scale": [0.6, 0.6, 1.5]},
            box("Boundary", [ox, 1.5, -22.5 if backing else 30], [10, 3, 0.5], "stripeRed")]
        # Backing up slowly: the autopilot holds a standstill with the handbrake only below 2.4 km/h.
        route = [([ox, 0, -8.0], 2, 0.8, True, None, 1.0, True),  # the coupling into the trailer volume
                 ([ox, 0, bay_z - 30], 20, 4), ([ox, 0, bay_z], 10, 1.2, True, None, 6.0)]
        if backing:
            route = route[:1] + [([ox, 0, bay_z], 2, 1.0, True, None, 6.0, True)]
    bend = sum(p[0] - ox for p in way[1:])
    away = -1 if bend >= 0 else 1  # the side of the start the road never goes to
    content += extras(i, kind, ox, way, away)
    points, steps = [], [{"click": C + "Start/Go", "wait": 0.2}, {"click": C + "Objective/Window/Ok", "wait": 0.6}]
    for n, r in enumerate(route):
        p, speed, radius = r[0], r[1], r[2]
        s = {}
        if p is not None:
            points.append({"name": "P%d" % n, "position": p})
            s = {"point": L + "Route/P%d" % n, "speed": speed, "radius": radius}
        if len(r) > 3 and r[3]: s["stop"] = True
        if len(r) > 4 and r[4]: s["click"] = r[4]
        if len(r) > 5 and r[5]: s["wait"] = r[5]
        if len(r) > 6 and r[6]: s["reverse"] = True
        steps.append(s)
    content.append({"name": "Route", "components": [{"type": "AutopilotRoute", "fields": {"level": i, "steps": steps}}], "children": points})
    marker = {"name": "Start%d" % (i + 1), "position": start, "rotation": [0, 0, 0]}
    return {"name": "Level%d" % (i + 1), "active": False, "children": content}, marker

def mesh(name, m, mat, pos, scale, rot=None, comps=()):
    o = {"name": name, "position": pos, "scale": scale, "components": [{"type": "MeshRenderer", "fields": {"mesh": m, "material": mat}}] + list(comps)}
    if rot: o["rotation"] = rot
    return o

def along(way, t):
    """The point a fraction t of the way along the polyline (x, z; ground height)."""
    lengths = [math.hypot(b[0] - a[0], b[2] - a[2]) for a, b in zip(way, way[1:])]
    d = t * sum(lengths)
    for (a, b), l in zip(zip(way, way[1:]), lengths):
        if d <= l:
            f = d / l if l else 0
            return [a[0] + (b[0] - a[0]) * f, 0, a[2] + (b[2] - a[2]) * f], math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))
        d -= l
    return list(way[-1]), 0

def extras(i, kind, ox, way, away):
    """Zones, pickups, hazards, traffic and scenery of level index i, off or across its road."""
    L = "Levels/Level%d/" % (i + 1)
    out = []
    if kind == "parking":  # from the start to the bay
        drive = [[ox, 0, -8], [ox, 0, way[0][2] + 18]] if i in REVERSE_BAYS else [[ox, 0, 0], [ox, 0, way[-1][2] - 10]]
    else:
        drive = way
    def at(t, y=1.5):
        p, yaw = along(drive, t)
        return [p[0], y, p[2]], yaw
    # every drive passes a checkpoint (the reset with a trailer returns there) and takes a nitro pickup
    cp, yaw = at(0.3)
    out.append(trigger("CheckPoint", cp, [12, 4, 2], [{"type": "iAmCheckPoint", "fields": {"mReset": "ResetPlayer"}}], rot=[0, yaw, 0],
                       children=[mesh("Gate", "box", "stripeRed", [0, 3.5, 0], [12, 0.4, 0.4])]))
    # halfway along the first, straight leg, which the truck drives down the middle of
    np_ = [(drive[0][0] + drive[1][0]) / 2, 1.2, (drive[0][2] + drive[1][2]) / 2]
    out.append(trigger("Nitro", np_, [3, 3, 3], [{"type": "rotateNitro", "fields": {"R_Direction": [0, 90, 0], "speed": 1}}],
                       children=[mesh("Can", "cylinder", "paintOrange", [0, 0, 0], [0.8, 1.2, 0.8])]))
    if i in (5, 13):  # the lookout climb and the frozen pass: a slow-motion stretch
        sm, yaw = at(0.7)
        out.append(trigger("SlowMotion", sm, [12, 4, 8], [{"type": "timeScalee", "fields": {"actionCamera": "LookCamera"}}], rot=[0, yaw, 0]))
    if i in (1, 9):  # a transformer point switches the truck's body; the desert one plays the shot
        tp, yaw = at(0.45)
        out.append(trigger("Transformer", tp, [12, 4, 2], [{"type": "transformerPoint", "fields": {"actionCamera": "LookCamera",
                            "drivingCamera": "MainCamera", "action": i == 9}}], rot=[0, yaw, 0],
                           children=[mesh("Ring", "cylinder", "beacon", [0, 3, 0], [3, 0.2, 3], rot=[90, 0, 0])]))
    if i in (7, 14):  # a heavy-ground stretch: the truck is weighed down while on it
        cz, yaw = at(0.65)
        out.append(trigger("HeavyZone", cz, [12, 4, 4], [{"type": "com"}], rot=[0, yaw, 0]))
    if i in (10, 4, 13):  # water or a drop beside the road fails the level
        fz, yaw = at(0.5)
        out.append(trigger("Water", [ox + away * 40, 0.5, fz[2]], [14, 2, 40], [{"type": "levelFaild", "fields": {"cam": "LookCamera", "followCamera": "MainCamera"}}],
                           children=[mesh("Surface", "plane", "water", [0, 0.45, 0], [14, 1, 40], comps=[{"type": "UvScroll", "fields": {"scrollSpeed_u": 0.05, "scrollSpeed_v": 0.1}}])]))
    if i in (0, 11, 12, 14):  # traffic on a loop beside the road, braking while the truck is near
        base, _ = at(0.5, 0)
        T = L + "Traffic/"
        loop = [[ox + away * 26, 0.6, base[2] + dz] for dz in (-30, 30)] + [[ox + away * 34, 0.6, base[2] + dz] for dz in (30, -30)]
        out.append({"name": "Traffic", "children": [{"name": "W%d" % n, "position": p} for n, p in enumerate(loop)] + [
            {"name": "Car", "position": loop[0], "components": [
                {"type": "PathFollower", "fields": {"waypoints": [T + "W%d" % n for n in range(4)], "speed": 8, "loop": True}},
                {"type": "BoxCollider", "fields": {"isTrigger": True, "size": [30, 4, 30]}},
                {"type": "controller", "fields": {"stopSpeed": 0, "moveSpeed": 8}}],
             "children": [mesh("Body", "box", "paintBlue", [0, 0.6, 0], [1.8, 1.2, 4.2])]}]})
    # scenery
    out.append({"name": "Windmill", "position": [ox - 25, 0, 40], "children": [mesh("Tower", "box", "paintWhite", [0, 6, 0], [1, 12, 1]),
                {"name": "Blades", "position": [0, 12, -0.8], "components": [{"type": "CameraRotate", "fields": {"speed": 60}}],
                 "children": [mesh("Blade%d" % k, "box", "wood", [0, 0, 0], [0.5, 9, 0.2], rot=[0, 0, 45 * k]) for k in range(4)]}]})
    if i in (13, 14):
        out.append({"name": "Snowman", "position": [ox - 12, 1, 30], "components": [{"type": "SnowManMove", "fields": {"Uperlimit": 1.6, "Lowerlimit": 0.8, "MoveSpeed": 0.5}}],
                    "children": [mesh("Base", "sphere", "paintWhite", [0, 0, 0], [1.6, 1.6, 1.6]), mesh("Head", "sphere", "paintWhite", [0, 1.2, 0], [1, 1, 1])]})
    if kind == "parking":
        out.append({"name": "Guide", "components": [{"type": "arrowCortine", "fields": {"sets": [L + "Guide/A%d" % k for k in range(3)], "waitTime": 0.4}}],
                    "children": [mesh("A%d" % k, "box", "paintYellow", [ox, 0.05, -6 - 2.5 * k], [0.8, 0.1, 1.6]) for k in range(3)]})
    return out

KINDS = ["destination", "destination", "parking", "bus", "finish", "destination", "parking", "destination",
         "bus", "destination", "finish", "parking", "bus", "finish", "parking"]

REVERSE_BAYS = (6, 11)
# The drives' roads as legs from the start: (metres to the side, metres ahead).
ROADS = {
    0: [(0, 70), (35, 40), (0, 60)],                 # to the depot
    1: [(0, 90), (-40, 40), (0, 50)],                # to the harbour gate
    4: [(0, 80), (-30, 40), (0, 80)],                # finish line with the cargo on
    5: [(0, 50), (30, 30), (0, 40), (-30, 30), (0, 40)],  # the winding climb to the lookout
    7: [(0, 60), (25, 35), (0, 80)],                 # through the forest to the sawmill
    9: [(0, 120), (-45, 45), (0, 70)],               # across the desert
    10: [(0, 60), (0, 90), (30, 40), (0, 40)],       # over the bridge
    13: [(0, 70), (-25, 30), (0, 30), (25, 30), (0, 60)],  # the frozen pass
}
CARGO_LEVELS = {4: 3, 7: 4, 10: 2, 12: 3}  # level index: crates or logs on the load

def cargo():
    """Child n is the load carried in level index n; it rides the truck from the start."""
    sets = []
    for n in range(15):
        crates = []
        for k in range(CARGO_LEVELS.get(n, 0)):
            log = n == 7
            crates.append({"name": "Item%d" % k, "tag": "cargo", "position": [0, 2.95, -0.2 - 1.1 * k], "components": [
                {"type": "BoxCollider", "fields": {"size": [2.0, 0.6, 1.0] if log else [1.0, 0.6, 1.0]}},
                {"type": "iamDown", "fields": {"resetbtn": C + "Hud/reset"}}],
                "children": [mesh("Mesh", "cylinder" if log else "box", "wood" if log else "woodEnd", [0, 0, 0],
                                  [0.6, 2.0, 0.6] if log else [1.0, 0.6, 1.0], rot=[0, 0, 90] if log else None)]})
        sets.append({"name": "Load%d" % (n + 1), "active": False, "components": [{"type": "iamchildof"}] if crates else [], "children": crates})
    return {"name": "Cargo", "components": [{"type": "cargoManager"}], "children": sets}

def scene():
    levels, markers = [], []
    for i, kind in enumerate(KINDS):
        content, marker = level_objects(i, kind, i * 400.0)
        levels.append(content)
        markers.append(marker)
    objs = [
        {"name": "Environment", "active": False, "children": [
            {"name": "Ground", "tag": "env", "components": [{"type": "GroundCollider"}], "children": [
                {"name": "Grass", "position": [2800, 0, 100], "scale": [6400, 1, 800], "components": [{"type": "MeshRenderer", "fields": {"mesh": "plane", "material": "paintGreen"}}]}]},
            {"name": "Sun", "rotation": [50, -30, 0], "components": [{"type": "Light", "fields": {"intensity": 1.1, "shadows": True}}]}]},
        {"name": "MainCamera", "position": [0, 4, -10], "components": [{"type": "Camera", "fields": {"fieldOfView": 60, "farClipPlane": 600}},
                                                                     {"type": "VehicleCamera", "fields": {"target": TRUCK, "height": 4, "distance": 11}}]},
        {"name": "MiniMapRig", "position": [0, 120, 0], "rotation": [90, 0, 0], "components": [
            {"type": "MiniMap", "fields": {"height": 120, "rotateWithTarget": True}}, {"type": "Camera", "fields": {"farClipPlane": 300}}]},
        {"name": "LookCamera", "position": [0, 12, -20], "components": [{"type": "Camera", "fields": {"depth": -1}}, {"type": "lookat", "enabled": False}]},
        canvas(),
        {"name": "ClickSound", "components": [{"type": "AudioSource", "fields": {"clip": "click", "playOnAwake": False, "volume": 0.8}}]},
        {"name": "Music", "components": [{"type": "AudioSource", "fields": {"playOnAwake": False, "loop": True}}]},
        {"name": "Tick", "components": [{"type": "AudioSource", "fields": {"playOnAwake": False, "clip": "tick"}}]},
        {"name": "PlayerHolder", "children": [{"prefab": "truck", "active": False, "overrides": {
            ".": {"components": {"nos": {"fields": {"nosButton": C + "Hud/Nitro", "chaseCamera": "MainCamera", "fillImage": C + "Hud/NitroGauge"}}}}}}]},
        {"name": "Doors", "components": [{"type": "gateManager", "fields": {"drivingCamera": "MainCamera", "gateButton": C + "Hud/Door",
            "backGateAnim": "Doors/Back", "frontGateAnim": "Doors/Front", "sprte": ["door_open", "door_closed"], "gateImage": C + "Hud/Door"}}],
         "children": [{"name": n, "components": [{"type": "Animator", "fields": {"states": ["closed", "opened"], "parameters": [{"name": "open"}, {"name": "close", "defaultBool": True}],
                       "transitions": [{"to": "opened", "parameter": "open", "value": True}, {"to": "closed", "parameter": "close", "value": True}]}}]}
                      for n in ("Back", "Front")]},
        {"name": "ResetPlayer", "components": [{"type": "resetPlayer", "fields": {"checkpointergetter": C + "Hud/reset"}}]},
        cargo(),
        {"name": "Markers", "children": markers},
        {"name": "Levels", "children": levels},
        {"name": "Placement", "components": [{"type": "PlayerPositionManager", "fields": {
            "playerPositions": ["Markers/" + m["name"] for m in markers], "levelItems": ["Levels/" + l["name"] for l in levels],
            "playerHolder": "PlayerHolder", "blockOut": C + "Cover"}}]},
        {"name": "TruckManager", "components": [{"type": "TruckSwitchManager", "fields": {
            "target": "MiniMapRig", "compassTaget": C + "Hud/MiniMap/Compass",
            "allOutLIne": [C + "Pause/Window/Touch", C + "Pause/Window/SteeringWheel", C + "Pause/Window/Tilt"],
            "p1": TRUCK, "ctarget": "LookCamera", "body": TRUCK}}]},
        {"name": GM, "components": [
            {"type": "GameManager", "fields": {"mgameEmpire": "gameEmpire", "mAudioSource": "Music", "bgMusic": "level_music",
                "levelCompleteSound": "level_complete", "restartLoading": C + "RestartLoading", "levelSelectionLoading": C + "NextLoading",
                "backLoading": C + "BackLoading", "pauseMenu": C + "Pause", "levelFailedMenu": C + "Failed", "levelCompleteMenu": C + "Complete",
                "timesUp": C + "TimesUp", "objectiveMenu": C + "Objective", "objText": C + "Objective/Window/ObjText",
                "nextBtn": C + "Complete/Window/Next", "congo": C + "Complete/Window/Congo", "howManyLevels": 15, "environment": "Environment"}},
            {"type": "TimeManager", "fields": {"mgameEmpire": "gameEmpire", "mGameManager": GM, "timeText": C + "Hud/Clock",
                                               "tickSound": "Tick", "tickSoundStartAt": 10}}]},
    ]
    return {"objects": objs}

import fmt  # beside this file
open(ROOT / "content/scenes/level.json", "w").write(fmt.scene_text(scene()))
