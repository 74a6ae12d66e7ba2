"""How the guests move: the animation clips of a guest skeleton and the animator
controllers that pick them (the triggers, bools and the pose integer the guest view
sets; the states whose end the view awaits carry a GuestAnimSmb).
"""
from clips import Clip

GREY = (0.62, 0.62, 0.66, 1)
FROST = (0.72, 0.86, 1.0, 1)
COLOURED = ["hair_back", "arm_b", "fore_b", "hand_b", "leg_b", "leg_f", "shoe_b", "shoe_f", "skirt", "torso", "head",
            "beard", "eyes", "brows", "mouth", "moustache", "glasses", "hair", "hat", "arm_f", "fore_f", "hand_f"]
LOWER = ["root", "hips", "leg_b", "leg_f", "foot_b", "foot_f"]


def face(c, eyes=None, brows=None, mouth=None, at=0):
    if eyes:
        c.show("eyes", (at, f"eyes_{eyes}"))
    if brows:
        c.show("brows", (at, f"brows_{brows}"))
    if mouth:
        c.show("mouth", (at, f"mouth_{mouth}"))
    return c


def blink(c, at, mood_eyes="open"):
    c.show("eyes", (0, f"eyes_{mood_eyes}"), (at, "eyes_closed"), (round(at + 0.12, 3), f"eyes_{mood_eyes}"))
    return c


def tint(c, colour, fade=0.0):
    for slot in COLOURED:
        if fade:
            c.colour(slot, (0, 1, 1, 1, 1), (fade, *colour))
        else:
            c.colour(slot, (0, *colour))
    return c


def breathe(c, d, depth=0.02):
    c.scale("body", (0, 1, 1), (d / 2, 1, 1 + depth), (d, 1, 1))
    return c


def arms_rest(c, f=6, b=-6):
    c.rot("arm_f", (0, f)).rot("arm_b", (0, b)).rot("fore_f", (0, 0)).rot("fore_b", (0, 0))
    return c


def walk_legs(c, d, swing=20, bob=8, lift=0):
    h = d / 2
    q = d / 4
    c.rot("leg_f", (0, swing), (h, -swing), (d, swing))
    c.rot("leg_b", (0, -swing), (h, swing), (d, -swing))
    c.rot("foot_f", (0, -swing * 0.5), (h, swing * 0.5), (d, -swing * 0.5))
    c.rot("foot_b", (0, swing * 0.5), (h, -swing * 0.5), (d, swing * 0.5))
    c.move("root", (0, 0, 0), (q, 0, bob), (h, 0, 0), (h + q, 0, bob), (d, 0, 0))
    if lift:
        c.move("leg_f", (0, 0, 0), (q, 0, lift), (h, 0, 0), (d, 0, 0))
        c.move("leg_b", (0, 0, 0), (h, 0, 0), (h + q, 0, lift), (d, 0, 0))
    return c


def walk_arms(c, d, swing=18, fore=10):
    h = d / 2
    c.rot("arm_f", (0, 6 - swing), (h, 6 + swing), (d, 6 - swing))
    c.rot("arm_b", (0, -6 - swing), (h, -6 + swing), (d, -6 - swing))
    c.rot("fore_f", (0, fore), (h, fore * 1.5), (d, fore))
    c.rot("fore_b", (0, -fore * 1.5), (h, -fore), (d, -fore * 1.5))
    return c


def crossed_arms(c):
    return c.rot("arm_f", (0, 24)).rot("fore_f", (0, -128)).rot("arm_b", (0, -24)).rot("fore_b", (0, 128))


def hugging(c):
    return c.rot("arm_f", (0, 14)).rot("fore_f", (0, -118)).rot("arm_b", (0, -14)).rot("fore_b", (0, 118))


def sitting(c, d):
    """Hips lowered on a seat, thighs towards the viewer, hands on the knees unless the
    clip moves the arms itself."""
    c.move("hips", (0, 0, -34))
    c.scale("leg_f", (0, 1, 0.62)).scale("leg_b", (0, 1, 0.62))
    c.rot("leg_f", (0, 5)).rot("leg_b", (0, -5)).rot("foot_f", (0, -5)).rot("foot_b", (0, 5))
    c.bones.pop("root", None)
    for b in ("arm_f", "arm_b", "fore_f", "fore_b"):
        if b not in c.bones:
            {"arm_f": lambda: c.rot("arm_f", (0, 14)), "arm_b": lambda: c.rot("arm_b", (0, -14)),
             "fore_f": lambda: c.rot("fore_f", (0, -34)), "fore_b": lambda: c.rot("fore_b", (0, 34))}[b]()
    return c


def seated(name, base, d=None):
    c = Clip(name, d or base.duration)
    c.take(base)
    for b in LOWER:
        c.bones.pop(b, None)
    return sitting(c, c.duration)


def guest_clips(s, R, B):
    clips = []

    idle = Clip("idle", 2.4)
    breathe(idle, 2.4)
    idle.rot("head", (0, 0), (1.2, 2), (2.4, 0))
    idle.rot("arm_f", (0, 6), (1.2, 8), (2.4, 6)).rot("arm_b", (0, -6), (1.2, -8), (2.4, -6))
    face(idle, brows="neutral", mouth="smile")
    blink(idle, 1.9)
    clips.append(idle)

    walk = Clip("walk", 0.64)
    walk_legs(walk, 0.64)
    walk_arms(walk, 0.64)
    walk.rot("head", (0, -2), (0.32, 2), (0.64, -2))
    face(walk, eyes="open", brows="neutral", mouth="smile")
    clips.append(walk)

    happy_walk = Clip("walk_happy", 0.5)
    walk_legs(happy_walk, 0.5, swing=22, bob=14)
    walk_arms(happy_walk, 0.5, swing=28, fore=20)
    happy_walk.rot("head", (0, -5), (0.25, 5), (0.5, -5))
    face(happy_walk, eyes="happy", brows="neutral", mouth="grin")
    clips.append(happy_walk)

    angry_walk = Clip("walk_angry", 0.64)
    walk_legs(angry_walk, 0.64, swing=16, bob=5)
    walk_arms(angry_walk, 0.64, swing=8, fore=4)
    angry_walk.rot("body", (0, -5)).rot("head", (0, -3), (0.16, 2), (0.32, -3), (0.48, 2), (0.64, -3))
    face(angry_walk, eyes="open", brows="angry", mouth="frown")
    clips.append(angry_walk)

    green = Clip("wait_green", 2.4)
    breathe(green, 2.4)
    green.rot("head", (0, 0), (0.6, 6), (1.2, 0), (1.8, -6), (2.4, 0))
    arms_rest(green)
    face(green, brows="neutral", mouth="smile")
    blink(green, 1.5)
    clips.append(green)

    yellow = Clip("wait_yellow", 1.0)
    yellow.rot("arm_b", (0, -42)).rot("fore_b", (0, 100)).rot("hand_b", (0, 20))
    yellow.rot("arm_f", (0, 6)).rot("fore_f", (0, 0))
    yellow.rot("foot_f", (0, 0), (0.15, 16), (0.3, 0), (0.5, 0), (0.65, 16), (0.8, 0), (1.0, 0))
    yellow.rot("head", (0, 4), (0.5, 2), (1.0, 4)).rot("body", (0, 2))
    face(yellow, eyes="open", brows="worried", mouth="flat")
    clips.append(yellow)

    red = Clip("wait_red", 0.8)
    crossed_arms(red)
    red.rot("head", (0, -4), (0.2, 4), (0.4, -4), (0.6, 4), (0.8, -4))
    red.move("leg_f", (0, 0, 0), (0.15, 0, 10), (0.3, 0, 0), (0.8, 0, 0))
    red.rot("body", (0, 0), (0.2, 2), (0.4, 0), (0.8, 0))
    face(red, eyes="open", brows="angry", mouth="frown")
    clips.append(red)

    grey = Clip("wait_grey", 1.0)
    grey.rot("head", (0, 0), (0.4, 10), (1.0, 12)).move("head", (0, 0, 0), (0.4, 0, -8), (1.0, 0, -10))
    grey.scale("body", (0, 1, 1), (0.4, 1, 0.95), (1.0, 1, 0.94))
    grey.rot("arm_f", (0, 6), (0.4, 0)).rot("arm_b", (0, -6), (0.4, 0))
    grey.move("hips", (0, 0, 0), (0.4, 0, -4))
    face(grey, eyes="open", brows="worried", mouth="frown")
    grey.show("eyes", (0, "eyes_open"), (0.5, "eyes_closed"))
    tint(grey, GREY, 0.35)
    clips.append(grey)

    order = Clip("make_order", 1.0)
    order.rot("arm_f", (0, 6), (0.2, 150), (0.8, 150), (1.0, 6))
    order.rot("fore_f", (0, 0), (0.2, 24), (0.4, -6), (0.6, 24), (0.8, 10), (1.0, 0))
    order.rot("arm_b", (0, -6)).rot("head", (0, 0), (0.3, 6), (0.8, 6), (1.0, 0))
    breathe(order, 1.0)
    order.show("mouth", (0, "mouth_smile"), (0.2, "mouth_open"), (0.35, "mouth_smile"), (0.5, "mouth_open"), (0.65, "mouth_smile"))
    face(order, eyes="open", brows="neutral")
    clips.append(order)

    order_happy = Clip("make_order_happy", 1.0).take(order)
    order_happy.move("root", (0, 0, 0), (0.2, 0, 16), (0.4, 0, 0), (1.0, 0, 0))
    order_happy.show("mouth", (0, "mouth_grin"), (0.3, "mouth_open"), (0.45, "mouth_grin"))
    order_happy.show("eyes", (0, "eyes_happy"))
    clips.append(order_happy)

    take = Clip("take", 1.3)
    take.rot("arm_f", (0, 6), (0.3, 84), (0.6, 40), (1.1, 30), (1.3, 10))
    take.rot("fore_f", (0, 0), (0.3, 6), (0.6, 70), (1.1, 78), (1.3, 20))
    take.rot("hand_f", (0, 0), (0.3, -10), (0.6, -60), (1.1, -70), (1.3, -10))
    take.rot("head", (0, 0), (0.3, -4), (0.6, 4), (1.3, 2)).rot("arm_b", (0, -6))
    take.show("mouth", (0, "mouth_o"), (0.45, "mouth_grin"))
    face(take, eyes="wide", brows="neutral")
    take.show("eyes", (0, "eyes_wide"), (0.45, "eyes_happy"))
    clips.append(take)

    speaks = Clip("speaks", 1.2)
    speaks.rot("arm_f", (0, 20), (0.3, 60), (0.6, 26), (0.9, 56), (1.2, 20))
    speaks.rot("fore_f", (0, 40), (0.3, 70), (0.6, 44), (0.9, 76), (1.2, 40))
    speaks.rot("arm_b", (0, -10), (0.4, -30), (0.8, -12), (1.2, -10)).rot("fore_b", (0, -20), (0.4, -60), (0.8, -24), (1.2, -20))
    speaks.rot("head", (0, -3), (0.3, 4), (0.6, -2), (0.9, 4), (1.2, -3))
    speaks.show("mouth", *[(round(i * 0.15, 2), "mouth_open" if i % 2 == 0 else "mouth_smile") for i in range(8)])
    face(speaks, eyes="open", brows="neutral")
    clips.append(speaks)

    happy = Clip("happy", 1.0)
    happy.move("root", (0, 0, 0), (0.1, 0, -6), (0.25, 0, 38), (0.45, 0, 0), (0.55, 0, -4), (0.7, 0, 28), (0.88, 0, 0), (1.0, 0, 0))
    happy.rot("arm_f", (0, 6), (0.15, 160), (0.85, 160), (1.0, 6)).rot("arm_b", (0, -6), (0.15, -160), (0.85, -160), (1.0, -6))
    happy.rot("fore_f", (0, 0), (0.25, 20), (0.45, 0), (0.7, 20), (1.0, 0))
    happy.rot("fore_b", (0, 0), (0.25, -20), (0.45, 0), (0.7, -20), (1.0, 0))
    happy.rot("leg_f", (0, 0), (0.25, 10), (0.45, 0), (0.7, 10), (0.88, 0)).rot("leg_b", (0, 0), (0.25, -10), (0.45, 0), (0.7, -10), (0.88, 0))
    happy.rot("head", (0, 0), (0.25, 5), (0.7, -5), (1.0, 0))
    face(happy, eyes="happy", brows="neutral", mouth="grin")
    clips.append(happy)

    drive = Clip("drive", 1.0)
    drive.move("hips", (0, 0, -40))
    drive.scale("leg_f", (0, 1, 0.5)).scale("leg_b", (0, 1, 0.5))
    drive.rot("arm_f", (0, 34)).rot("fore_f", (0, 40)).rot("arm_b", (0, -34)).rot("fore_b", (0, -40))
    drive.move("root", (0, 0, 0), (0.25, 0, 3), (0.5, 0, 0), (0.75, 0, 2), (1.0, 0, 0))
    drive.rot("head", (0, 2), (0.5, -2), (1.0, 2))
    face(drive, eyes="open", brows="neutral", mouth="smile")
    clips.append(drive)

    enter = Clip("enter_place", 0.6)
    enter.move("root", (0, 0, 0), (0.2, 0, 12), (0.4, 0, 0), (0.6, 0, 0))
    enter.rot("head", (0, 0), (0.3, 6), (0.6, 0))
    enter.rot("arm_f", (0, 6), (0.2, 30), (0.6, 6)).rot("arm_b", (0, -6), (0.2, -30), (0.6, -6))
    face(enter, eyes="happy", brows="neutral", mouth="smile")
    clips.append(enter)

    idle_place = Clip("idle_place", 2.4)
    breathe(idle_place, 2.4)
    idle_place.rot("arm_f", (0, -4)).rot("fore_f", (0, -16)).rot("arm_b", (0, 4)).rot("fore_b", (0, 16))
    idle_place.rot("head", (0, 0), (0.8, 7), (1.6, -4), (2.4, 0))
    face(idle_place, brows="neutral", mouth="smile")
    blink(idle_place, 1.2)
    clips.append(idle_place)

    drop = Clip("drop_luggage", 0.8)
    drop.rot("body", (0, 0), (0.3, 16), (0.55, 16), (0.8, 0))
    drop.rot("arm_b", (0, -6), (0.3, 12), (0.55, 12), (0.8, -6))
    drop.move("hips", (0, 0, 0), (0.3, 0, -10), (0.55, 0, -10), (0.8, 0, 0))
    drop.scale("leg_f", (0, 1, 1), (0.3, 1, 0.9), (0.55, 1, 0.9), (0.8, 1, 1))
    drop.scale("leg_b", (0, 1, 1), (0.3, 1, 0.9), (0.55, 1, 0.9), (0.8, 1, 1))
    face(drop, eyes="open", brows="neutral", mouth="o")
    clips.append(drop)

    leave = Clip("leave_place", 1.6)
    leave.rot("arm_f", (0, 6), (0.2, 150), (1.4, 150), (1.6, 6))
    leave.rot("fore_f", (0, 0), *[(round(0.3 + 0.2 * i, 2), 30 if i % 2 == 0 else -20) for i in range(6)], (1.6, 0))
    leave.rot("head", (0, 0), (0.3, 6), (1.3, 6), (1.6, 0)).rot("arm_b", (0, -6))
    breathe(leave, 1.6)
    face(leave, eyes="happy", brows="neutral", mouth="grin")
    clips.append(leave)

    frozen = Clip("frozen", 0.36)
    frozen.move("root", (0, -3, 0), (0.09, 3, 0), (0.18, -3, 0), (0.27, 3, 0), (0.36, -3, 0))
    hugging(frozen)
    frozen.rot("head", (0, -2), (0.09, 2), (0.18, -2), (0.27, 2), (0.36, -2))
    face(frozen, eyes="wide", brows="worried", mouth="chatter")
    tint(frozen, FROST)
    clips.append(frozen)

    frozen_walk = Clip("frozen_walk", 0.64)
    walk_legs(frozen_walk, 0.64, swing=12, bob=4)
    hugging(frozen_walk)
    frozen_walk.move("body", (0, -2, 0), (0.08, 2, 0), (0.16, -2, 0), (0.24, 2, 0), (0.32, -2, 0), (0.4, 2, 0),
                     (0.48, -2, 0), (0.56, 2, 0), (0.64, -2, 0))
    face(frozen_walk, eyes="wide", brows="worried", mouth="chatter")
    tint(frozen_walk, FROST)
    clips.append(frozen_walk)

    sleep = Clip("sleep", 2.4)
    sleep.rot("head", (0, 10), (1.2, 14), (2.4, 10)).move("head", (0, 0, -4))
    sleep.scale("body", (0, 1, 1), (1.2, 1.02, 1.03), (2.4, 1, 1))
    sleep.rot("arm_f", (0, 2)).rot("arm_b", (0, -2))
    face(sleep, eyes="closed", brows="neutral", mouth="o")
    clips.append(sleep)

    capsule_wait = Clip("capsule_wait", 1.6)
    capsule_wait.rot("head", (0, 0), (0.4, 8), (0.8, 0), (1.2, -8), (1.6, 0))
    capsule_wait.rot("foot_f", (0, 0), (0.2, 14), (0.4, 0), (0.8, 0), (1.0, 14), (1.2, 0), (1.6, 0))
    crossed_arms(capsule_wait)
    face(capsule_wait, eyes="open", brows="worried", mouth="flat")
    clips.append(capsule_wait)

    wait_luggage = Clip("wait_luggage", 1.4)
    wait_luggage.rot("arm_f", (0, 30)).rot("fore_f", (0, -112)).rot("arm_b", (0, -6))
    wait_luggage.rot("head", (0, -6), (0.7, -3), (1.4, -6))
    wait_luggage.rot("foot_b", (0, 0), (0.2, -14), (0.4, 0), (0.7, 0), (0.9, -14), (1.1, 0), (1.4, 0))
    face(wait_luggage, eyes="open", brows="worried", mouth="flat")
    clips.append(wait_luggage)

    # Seated versions: the same upper body on a seat.
    clips.append(seated("sit_idle", idle))
    clips.append(seated("sit_wait_yellow", yellow).rot("arm_b", (0, -14)).rot("fore_b", (0, 34)).rot("hand_b", (0, 0))
                 .rot("hand_f", (0, 0), (0.15, 14), (0.3, 0), (0.5, 0), (0.65, 14), (0.8, 0), (1.0, 0)))
    clips.append(seated("sit_wait_red", red))
    clips.append(seated("sit_wait_grey", grey))
    clips.append(seated("sit_order", order))
    clips.append(seated("sit_take", take))
    sit_happy = seated("sit_happy", happy)
    sit_happy.move("hips", (0, 0, -34), (0.25, 0, -20), (0.45, 0, -34), (0.7, 0, -24), (0.88, 0, -34), (1.0, 0, -34))
    clips.append(sit_happy)
    clips.append(seated("sit_speaks", speaks))
    return clips


# --- Controllers

TRIGGERS = ["Walk", "WalkHappy", "WalkAngry", "WaitGreen", "WaitYellow", "WaitRed", "WaitGrey", "MakeAnOrder",
            "MakeAnOrder_Happy", "Take", "Speaks", "Happy", "Drive", "EnterPlace", "IdlePlace", "DropLuggage",
            "LeavePlace"]

# state: (clip, loop, duration, next state at the end, the awaited end it reports)
STATES = {
    "Idle": ("idle", True, 2.4, None, None),
    "Walk": ("walk", True, 0.64, None, None),
    "WalkHappy": ("walk_happy", True, 0.5, None, None),
    "WalkAngry": ("walk_angry", True, 0.64, None, None),
    "WaitGreen": ("wait_green", True, 2.4, None, None),
    "WaitYellow": ("wait_yellow", True, 1.0, None, None),
    "WaitRed": ("wait_red", True, 0.8, None, None),
    "WaitGrey": ("wait_grey", False, 1.0, "WaitRed", "onWaitGreyFinish"),
    "MakeAnOrder": ("make_order", False, 1.0, "WaitGreen", None),
    "MakeAnOrderHappy": ("make_order_happy", False, 1.0, "WaitGreen", None),
    "Take": ("take", False, 1.3, "Idle", None),
    "Speaks": ("speaks", True, 1.2, None, None),
    "Happy": ("happy", False, 1.0, "Idle", "onHappyFinish"),
    "Drive": ("drive", True, 1.0, None, None),
    "EnterPlace": ("enter_place", False, 0.6, "IdlePlace", None),
    "IdlePlace": ("idle_place", True, 2.4, None, None),
    "DropLuggage": ("drop_luggage", False, 0.8, "Idle", None),
    "LeavePlace": ("leave_place", False, 1.6, "Idle", "onLeavePlaceFinish"),
    "Frozen": ("frozen", True, 0.36, None, None),
    "FrozenWalk": ("frozen_walk", True, 0.64, None, None),
    "SitIdle": ("sit_idle", True, 2.4, None, None),
    "SitWaitYellow": ("sit_wait_yellow", True, 1.0, None, None),
    "SitWaitRed": ("sit_wait_red", True, 0.8, None, None),
    "SitWaitGrey": ("sit_wait_grey", False, 1.0, "SitWaitRed", "onWaitGreyFinish"),
    "SitOrder": ("sit_order", False, 1.0, "SitIdle", None),
    "SitTake": ("sit_take", False, 1.3, "SitIdle", None),
    "SitHappy": ("sit_happy", False, 1.0, "SitIdle", "onHappyFinish"),
    "SitSpeaks": ("sit_speaks", True, 1.2, None, None),
}
CAPSULE_STATES = {"Sleep": ("sleep", True, 2.4, None, None), "CapsuleWait": ("capsule_wait", True, 1.6, None, None)}
LUGGAGE_STATES = {"WaitForLuggage": ("wait_luggage", True, 1.4, None, None)}

# trigger -> (standing state, seated state)
TRIGGER_STATES = {
    "Walk": ("Walk", "Walk"), "WalkHappy": ("WalkHappy", "WalkHappy"), "WalkAngry": ("WalkAngry", "WalkAngry"),
    "WaitGreen": ("WaitGreen", "SitIdle"), "WaitYellow": ("WaitYellow", "SitWaitYellow"),
    "WaitRed": ("WaitRed", "SitWaitRed"), "WaitGrey": ("WaitGrey", "SitWaitGrey"),
    "MakeAnOrder": ("MakeAnOrder", "SitOrder"), "MakeAnOrder_Happy": ("MakeAnOrderHappy", "SitOrder"),
    "Take": ("Take", "SitTake"), "Speaks": ("Speaks", "SitSpeaks"), "Happy": ("Happy", "SitHappy"),
    "Drive": ("Drive", "Drive"), "EnterPlace": ("EnterPlace", "SitIdle"), "IdlePlace": ("IdlePlace", "SitIdle"),
    "DropLuggage": ("DropLuggage", "DropLuggage"), "LeavePlace": ("LeavePlace", "LeavePlace"),
    "WaitForLuggage": ("WaitForLuggage", "SitIdle"),
}
# Standing and seated states that follow the pose while nothing else happens.
POSE_PAIRS = [("Idle", "SitIdle"), ("WaitGreen", "SitIdle"), ("WaitYellow", "SitWaitYellow"), ("WaitRed", "SitWaitRed"),
              ("IdlePlace", "SitIdle"), ("Speaks", "SitSpeaks")]


def cond(parameter, mode, threshold=None):
    c = {"parameter": parameter, "mode": mode}
    if threshold is not None:
        c["threshold"] = threshold
    return c


def guest_controller(capsule, luggage):
    states = dict(STATES)
    triggers = list(TRIGGERS)
    if luggage:
        states.update(LUGGAGE_STATES)
        triggers.insert(triggers.index("MakeAnOrder"), "WaitForLuggage")
    if capsule:
        states.update(CAPSULE_STATES)
    parameters = [{"name": t, "type": "trigger"} for t in triggers]
    parameters += [{"name": "Frozen", "type": "bool"}, {"name": "Pose", "type": "int"}]
    if capsule:
        parameters += [{"name": "WaitInCapsule", "type": "bool"}, {"name": "SleepInCapsule", "type": "bool"},
                       {"name": "SleepInCapsuleTrigger", "type": "trigger"}]
    out_states = []
    for name, (clip, loop, duration, _, finish) in states.items():
        state = {"name": name, "animation": clip, "loop": loop, "duration": duration}
        if finish:
            state["behaviours"] = [{"type": "GuestAnimSmb", "exitAnimTrigger": finish}]
        out_states.append(state)
    frozen_states = ("Frozen", "FrozenWalk")
    awaited = {name for name, spec in states.items() if spec[4]}
    ungated = {"Happy", "WaitGrey", "LeavePlace"}
    transitions = []
    # The frozen look wins over everything while the bool is on; walking keeps its legs.
    walks = ("Walk", "WalkHappy", "WalkAngry")
    for t in walks:
        transitions.append({"from": "any", "to": "FrozenWalk", "conditions": [cond(t, "if"), cond("Frozen", "if")]})
    for name in states:
        if name not in frozen_states and name not in awaited:
            transitions.append({"from": name, "to": "Frozen", "conditions": [cond("Frozen", "if")]})
    # A frozen guest who stops walking hears the trigger of what comes next.
    for t in triggers:
        if t not in walks:
            transitions.append({"from": "FrozenWalk", "to": "Frozen", "conditions": [cond(t, "if"), cond("Frozen", "if")]})
    for name in frozen_states:
        transitions.append({"from": name, "to": "Idle", "conditions": [cond("Frozen", "ifNot")]})
    if capsule:
        transitions.append({"from": "any", "to": "Sleep",
                            "conditions": [cond("SleepInCapsuleTrigger", "if"), cond("WaitInCapsule", "ifNot")]})
        transitions.append({"from": "any", "to": "CapsuleWait",
                            "conditions": [cond("SleepInCapsuleTrigger", "if"), cond("WaitInCapsule", "if")]})
        transitions.append({"from": "Sleep", "to": "CapsuleWait", "conditions": [cond("WaitInCapsule", "if")]})
        transitions.append({"from": "CapsuleWait", "to": "Sleep",
                            "conditions": [cond("WaitInCapsule", "ifNot"), cond("SleepInCapsule", "if")]})
        for name in ("Sleep", "CapsuleWait"):
            transitions.append({"from": name, "to": "Idle", "conditions": [cond("SleepInCapsule", "ifNot")]})
    for t in triggers:
        standing, seated = TRIGGER_STATES[t]
        gate = [] if t in ungated else [cond("Frozen", "ifNot")]
        if standing == seated:
            transitions.append({"from": "any", "to": standing, "conditions": [cond(t, "if")] + gate})
        else:
            transitions.append({"from": "any", "to": standing,
                                "conditions": [cond(t, "if")] + gate + [cond("Pose", "notEqual", 1)]})
            transitions.append({"from": "any", "to": seated,
                                "conditions": [cond(t, "if")] + gate + [cond("Pose", "equals", 1)]})
    for name, (_, _, _, following, _) in states.items():
        if following:
            transitions.append({"from": name, "to": following, "exitTime": 1})
    for stand, sit in POSE_PAIRS:
        transitions.append({"from": stand, "to": sit, "conditions": [cond("Pose", "equals", 1)]})
    for stand, sit in POSE_PAIRS:
        if sit != "SitIdle" or stand == "Idle":
            transitions.append({"from": sit, "to": stand, "conditions": [cond("Pose", "notEqual", 1)]})
    return {"parameters": parameters, "defaultState": "Idle", "states": out_states, "transitions": transitions}
