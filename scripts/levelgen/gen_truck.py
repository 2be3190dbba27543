# Writes content/prefabs/truck.json: the player truck with its eight bodies, wheels and nitro flames.
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
import json
def mr(mesh, mat, pos, scale, name):
    return {"name": name, "position": pos, "scale": scale,
            "components": [{"type": "MeshRenderer", "fields": {"mesh": mesh, "material": mat}}]}
wheels = [("FL", [-1.1, 0.45, 1.9]), ("FR", [1.1, 0.45, 1.9]), ("RL", [-1.1, 0.45, -1.7]), ("RR", [1.1, 0.45, -1.7])]
paints = ["paintRed", "paintBlue", "paintGreen", "paintYellow", "paintOrange", "paintPurple", "paintWhite", "paintBlack"]
bodies_objs, car_bodies = [], []
for k in range(8):
    wb = 0.1 * (k % 3)  # bodies differ a little in wheelbase
    pts = [{"name": n, "position": [p[0], p[1], p[2] + (wb if p[2] > 0 else -wb)]} for n, p in wheels]
    # The wheel turns and steers the model object; the tyre inside it lies along the axle.
    models = [{"name": n, "position": [p[0], p[1], p[2] + (wb if p[2] > 0 else -wb)],
               "children": [dict(mr("cylinder", "tyre", [0, 0, 0], [1, 0.4, 1], "Tyre"), rotation=[0, 0, 90])]} for n, p in wheels]
    bodies_objs.append({"name": "Body%d" % k, "children": [
        mr("box", paints[k], [0, 1.6, 2.0], [2.3, 1.6, 1.6], "Cab"),
        mr("box", "chassis", [0, 1.0, -0.4], [2.2, 0.5, 5.4], "Frame"),
        mr("box", "cargoWhite", [0, 1.9, -1.2], [2.3, 1.4, 3.2], "Load"),
        {"name": "Points", "children": pts},
        {"name": "Models", "children": models},
        {"name": "Flame", "active": False, "position": [0, 0.8, -3.4], "components": [
            {"type": "ParticleSystem", "fields": {"looping": True, "startLifetime": 0.3, "startSpeed": 4, "startSize": 0.5,
                                                  "startColor": "#4FC3F7", "emissionRate": 60}}]}]})
    b = "Bodies/Body%d/" % k
    car_bodies.append({"carParts": [b + "Cab", b + "Frame", b + "Load"],
                       "wheelPoints": [b + "Points/" + n for n, _ in wheels],
                       "wheelModels": [b + "Models/" + n for n, _ in wheels],
                       "nitro": b + "Flame"})
wheel_objs = [{"name": "Wheel" + n, "position": p, "components": [{"type": "VehicleWheel", "fields": {"radius": 0.5}}]} for n, p in wheels]
wheel_refs = ["Wheel" + n for n, _ in wheels]
def volume(name, pos, comps):
    return {"name": name, "position": pos, "components": [{"type": "BoxCollider", "fields": {"isTrigger": True, "size": [0.6, 2, 0.6]}}] + comps}
# Seats stand along the kerb side of the frame, clear of the chassis collider the passengers would push.
cabin = {"name": "Cabin", "children": [{"name": "Seats", "children": [
    volume("Seat%d" % n, [1.6, 1.0, 1.0 - 0.9 * n], [{"type": "pleaseSit"}]) for n in range(4)]}]}
paths = {"name": "Paths", "components": [{"type": "myWayPoints", "fields": {
    "allWayPoints": ["Paths/Board0", "Paths/Board1"], "dropWayPoints": ["Paths/Drop0", "Paths/Drop1", "Paths/Drop2"]}}],
    "children": [
        volume("Board0", [4, 1, 2.2], [{"type": "indexChanger", "fields": {"index": 0, "myTag": "pick"}}]),
        volume("Board1", [1.9, 1, 2.2], [{"type": "indexChanger", "fields": {"index": 1, "myTag": "pick"}}]),
        volume("Drop0", [1.9, 1, -2.6], [{"type": "dropIndexChanger", "fields": {"index": 0, "myTag": "drop"}}]),
        volume("Drop1", [4, 1, -2.6], [{"type": "indexChanger", "fields": {"index": 1, "myTag": "drop", "thisIsDroper": True}}]),
        volume("Drop2", [7, 1, -2.6], [{"type": "destroyMan", "fields": {"myTag": "change"}}])]}
truck = {"object": {"name": "Truck", "tag": "Player", "components": [
    {"type": "Rigidbody", "fields": {"mass": 1350, "centerOfMass": [0, 0.6, 0], "angularDrag": 0.1}},
    {"type": "BoxCollider", "fields": {"size": [2.3, 1.2, 6.0], "center": [0, 1.2, 0]}},
    {"type": "VehicleController", "fields": {"centerOfMassReference": "Coms/Normal", "maxSteerAngle": 35}},
    {"type": "nos", "fields": {"nitros": "Bodies/Body0/Flame", "forceDirection": [0, 0, 1], "root": ".",
                               "magnitudeOfForce": 9000, "wheel_colliders": wheel_refs}},
    {"type": "bodies", "fields": {"myCarBodies": car_bodies, "wheelColldiers": wheel_refs, "controllerV3": ".",
                                  "coms": ["Coms/Normal", "Coms/Heavy"]}}],
    # Child order is part of the bus contract: the seat group is the first child of the first
    # child, the action camera the sixth child.
    "children": [cabin] + wheel_objs + [
        {"name": "ActionCamera", "active": False, "position": [6, 4, 6], "rotation": [20, -135, 0], "components": [{"type": "Camera"}]},
        {"name": "Bodies", "children": bodies_objs},
        {"name": "Coms", "children": [{"name": "Normal", "position": [0, 0.6, 0]}, {"name": "Heavy", "position": [0, 0.2, 0.4]}]},
        # The coupling ball is solid: the trailer's coupling volume only sees bodies, not other volumes.
        {"name": "Coupling", "tag": "Joint_01", "position": [0, 1.0, -3.3],
         "components": [{"type": "SphereCollider", "fields": {"radius": 0.25}}]},
        {"name": "TrailerPoint", "position": [0, 0, -7.6]},
        paths]}}
import fmt  # beside this file
open(ROOT / "content/prefabs/truck.json", "w").write(fmt.prefab_text(truck))
