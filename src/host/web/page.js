// Page glue for the browser host: the canvases, input queues, message box and saved files.
// Event listeners only push onto queues and wake the program, which polls them from its waits
// and sleeps on a promise between polls.
Module.qv = (function () {
  const W = 640, H = 350, PanelW = 320;
  const keys = [];
  const pointer = { x: 0, y: 0, buttons: 0, latched: 0 };
  let canvas = null, context = null, page = null, image = null, restartRequested = false;
  // The companion panel beside the screen: its canvas, drawn like the screen's, and the requests
  // of F2 and the Panel button to show or hide it, which the program takes at its next poll.
  let panelCanvas = null, panelPage = null, panelImage = null, panelShown = false;
  let panelToggles = 0;
  const panelPresses = [];  // clicks and taps on the panel, at its pixels, for its buttons
  let wake = null;  // ends the program's sleep, while it sleeps

  function woken() {
    if (wake) wake();
  }

  const named = {
    Enter: [13], Escape: [27], Backspace: [8], Tab: [9],
    ArrowUp: [0, 72], ArrowDown: [0, 80], ArrowLeft: [0, 75], ArrowRight: [0, 77],
    Home: [0, 71], End: [0, 79], PageUp: [0, 73], PageDown: [0, 81], Insert: [0, 82], Delete: [0, 83],
    F1: [0, 59], F2: [0, 60], F3: [0, 61], F4: [0, 62], F5: [0, 63],
    F6: [0, 64], F7: [0, 65], F8: [0, 66], F9: [0, 67], F10: [0, 68],
  };

  function keyCodes(event) {
    if (event.ctrlKey || event.metaKey || event.altKey) return null;
    if (named[event.key]) return named[event.key];
    if (event.key.length === 1 && event.key.charCodeAt(0) < 256) return [event.key.charCodeAt(0)];
    return null;
  }

  // The tap keys: the label, the key as the keyboard names it, whose codes a tap sends, and what
  // a screen reader calls it. The panel's key has no codes: the page takes it as it takes F2.
  // In rows the first half is the upper row; in columns at the sides it is the left column.
  const TapKeys = [
    ['\u2190', 'ArrowLeft', 'Left'], ['\u2191', 'ArrowUp', 'Up'], ['\u2193', 'ArrowDown', 'Down'],
    ['\u2192', 'ArrowRight', 'Right'], ['Enter', 'Enter', 'Enter'], ['M', 'm', 'Main'],
    ['X', 'x', 'Exit'], ['Panel', null, 'Panel'],
    ['1', '1', '1'], ['2', '2', '2'], ['3', '3', '3'], ['4', '4', '4'],
    ['N', 'n', 'Next'], ['Y', 'y', 'Yes'], ['R', 'r', 'R'], ['Space', ' ', 'Space'],
  ];
  let keysShown = false;

  // The largest rectangle of the shape areaW x areaH that fits the room. The page is shown at
  // 4:3, 640 x 480, as on a monitor of its day, and the panel at the same pixel shape.
  function fitArea(roomW, roomH, areaW, areaH) {
    const scale = Math.max(0, Math.min(roomW / areaW, roomH / areaH));
    return { width: areaW * scale, height: areaH * scale };
  }

  // Sharp bilinear: the page is drawn at whole multiples at least as large as the view, pixel
  // by pixel, and the browser smooths that down to the view, so every page pixel keeps its
  // share of the view and no column is doubled where its neighbour is not.
  function wholeFactors(viewW, viewH, pixelsW, pixelsH) {
    const factor = (view, pixels) => Math.max(1, Math.min(8, Math.ceil(view / pixels - 1e-9)));
    return { sx: factor(viewW, pixelsW), sy: factor(viewH, pixelsH) };
  }

  function present(target = canvas, source = page) {
    const drawing = target.getContext('2d');
    drawing.imageSmoothingEnabled = false;
    drawing.drawImage(source, 0, 0, target.width, target.height);
  }

  // A canvas holding `pixelsW` x H pixels at whole multiples, shown in the box.
  function size(target, source, pixelsW, box) {
    const ratio = window.devicePixelRatio || 1;
    const { sx, sy } = wholeFactors(box.w * ratio, box.h * ratio, pixelsW, H);
    if (target.width !== pixelsW * sx || target.height !== H * sy) {
      target.width = pixelsW * sx;
      target.height = H * sy;
      present(target, source);
    }
    Object.assign(target.style, {
      left: box.x + 'px', top: box.y + 'px', width: box.w + 'px', height: box.h + 'px' });
  }

  // The screen, the panel while it is shown, and the tap keys while they are shown, placed so
  // that none covers another.
  function fit() {
    const shape = arrange(window.innerWidth, window.innerHeight, panelShown, keysShown);
    size(canvas, page, W, shape.screen);
    if (panelShown) size(panelCanvas, panelPage, PanelW, shape.panel);
    placeKeys(shape.keys);
  }

  // The layout. Boxes are { x, y, w, h } in CSS pixels. The screen and the panel go side by
  // side at the same scale, or the panel below a screen that spans the width, whichever shows
  // the screen larger. The tap keys take a strip at the foot, or a column on each side, again
  // whichever leaves the larger screen; the game then sits at the top of what is left.
  const KeyLeast = 44, KeyTall = 48, KeyWide = 56, KeyMost = 96, KeyGap = 4;

  function arrange(roomW, roomH, panel, keys) {
    const whole = { room: { x: 0, y: 0, w: roomW, h: roomH }, keys: [], atTop: false };
    const ways = keys ? [keyRows(roomW, roomH), keySides(roomW, roomH)] : [whole];
    let best = null;
    for (const way of ways) {
      const shape = Object.assign(placeGroup(way.room, panel, way.atTop), { keys: way.keys });
      if (!best || shape.screen.w > best.screen.w + 0.5) best = shape;
    }
    return best;
  }

  function placeGroup(room, panel, atTop) {
    const shownH = 480;
    const centred = (w, h) => ({
      x: room.x + (room.w - w) / 2, y: atTop ? room.y : room.y + (room.h - h) / 2 });
    const beside = fitArea(room.w, room.h, W + (panel ? PanelW : 0), shownH);
    const screenW = beside.width * W / (W + (panel ? PanelW : 0));
    const at = centred(beside.width, beside.height);
    const sideBySide = {
      screen: { x: at.x, y: at.y, w: screenW, h: beside.height },
      panel: panel ? { x: at.x + screenW, y: at.y, w: beside.width - screenW, h: beside.height }
                   : null,
    };
    if (!panel) return sideBySide;
    const top = fitArea(room.w, room.h * 2 / 3, W, shownH);
    const below = fitArea(room.w, room.h - top.height, PanelW, shownH);
    if (top.width <= screenW) return sideBySide;
    const y = centred(0, top.height + below.height).y;
    return {
      screen: { x: room.x + (room.w - top.width) / 2, y, w: top.width, h: top.height },
      panel: { x: room.x + (room.w - below.width) / 2, y: y + top.height, w: below.width,
               h: below.height },
    };
  }

  // The keys in rows across the foot of the room, as few rows as keep each key wide enough.
  function keyRows(roomW, roomH) {
    const count = TapKeys.length;
    const most = Math.max(1, Math.floor((roomW - KeyGap) / (KeyLeast + KeyGap)));
    const rows = Math.ceil(count / most), columns = Math.ceil(count / rows);
    const w = Math.min(KeyMost, (roomW - (columns + 1) * KeyGap) / columns), h = KeyTall;
    const stripH = rows * (h + KeyGap) + KeyGap;
    const left = (roomW - columns * w - (columns - 1) * KeyGap) / 2;
    const keys = TapKeys.map((key, i) => ({
      x: left + (i % columns) * (w + KeyGap),
      y: roomH - stripH + KeyGap + Math.floor(i / columns) * (h + KeyGap), w, h }));
    return { room: { x: 0, y: 0, w: roomW, h: Math.max(0, roomH - stripH) }, keys, atTop: true };
  }

  // The keys in columns at both sides of the room, the first half on the left.
  function keySides(roomW, roomH) {
    const half = Math.ceil(TapKeys.length / 2);
    const most = Math.max(1, Math.floor((roomH - KeyGap) / (KeyLeast + KeyGap)));
    const columns = Math.ceil(half / most), rows = Math.ceil(half / columns);
    const w = KeyWide, h = Math.min(KeyMost * 2 / 3, (roomH - (rows + 1) * KeyGap) / rows);
    const sideW = columns * (w + KeyGap) + KeyGap;
    const top = (roomH - rows * h - (rows - 1) * KeyGap) / 2;
    const keys = TapKeys.map((key, i) => {
      const j = i % half, side = i < half ? KeyGap : roomW - sideW + KeyGap;
      return { x: side + (j % columns) * (w + KeyGap), y: top + Math.floor(j / columns) * (h + KeyGap),
               w, h };
    });
    return { room: { x: sideW, y: 0, w: Math.max(0, roomW - 2 * sideW), h: roomH }, keys,
             atTop: false };
  }

  // The tap keys show on a touch screen, and elsewhere when the address asks for them (?keys);
  // ?keys=0 hides them.
  function keysWanted() {
    const asked = new URLSearchParams(window.location.search).get('keys');
    if (asked !== null) return asked !== '0';
    return window.matchMedia('(pointer: coarse)').matches;
  }

  // A tap on a key sends what its keyboard key sends. The key never takes the focus, so that the
  // keyboard's Enter and space go on reaching the program alone.
  function attachKeys() {
    const row = document.getElementById('keys');
    for (const entry of TapKeys) {
      const label = entry[0], key = entry[1], button = document.createElement('button');
      button.type = 'button';
      button.tabIndex = -1;
      button.textContent = label;
      button.setAttribute('aria-label', entry[2]);
      if (label.length > 1) button.className = 'word';
      button.addEventListener('mousedown', (event) => event.preventDefault());
      button.addEventListener('click', () => {
        if (key) keys.push(keyCodes({ key }));
        else panelToggles += 1;
        button.classList.add('pressed');
        setTimeout(() => button.classList.remove('pressed'), 120);
        woken();
      });
      row.append(button);
    }
    const showKeys = () => {
      keysShown = keysWanted();
      document.getElementById('panel-button').hidden = keysShown;  // the keys have their own
      fit();
    };
    window.matchMedia('(pointer: coarse)').addEventListener('change', showKeys);
    showKeys();
  }

  function placeKeys(boxes) {
    const row = document.getElementById('keys');
    row.hidden = boxes.length === 0;
    boxes.forEach((box, i) => Object.assign(row.children[i].style, {
      left: box.x + 'px', top: box.y + 'px', width: box.w + 'px', height: box.h + 'px' }));
  }

  function place(event) {
    const rect = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - rect.left) * W / rect.width);
    const y = Math.floor((event.clientY - rect.top) * H / rect.height);
    pointer.x = Math.max(0, Math.min(W - 1, x));
    pointer.y = Math.max(0, Math.min(H - 1, y));
  }

  function attach() {
    canvas = document.getElementById('screen');
    context = canvas.getContext('2d');
    page = document.createElement('canvas');  // the program's page, one pixel for each
    page.width = W;
    page.height = H;
    image = page.getContext('2d').createImageData(W, H);
    panelCanvas = document.getElementById('panel');
    panelPage = document.createElement('canvas');
    panelPage.width = PanelW;
    panelPage.height = H;
    panelImage = panelPage.getContext('2d').createImageData(PanelW, H);
    attachKeys();
    window.addEventListener('resize', fit);
    const panelButton = document.getElementById('panel-button');
    panelButton.addEventListener('click', () => {
      panelToggles += 1;
      panelButton.blur();  // so that Enter and space go on reaching the program
      woken();
    });
    document.addEventListener('keydown', (event) => {
      if (event.key === 'F2') {  // the panel's key, the page's: it never reaches the program
        event.preventDefault();
        if (!event.repeat) panelToggles += 1;
        woken();
        return;
      }
      const codes = keyCodes(event);
      if (!codes) return;
      event.preventDefault();
      keys.push(codes);
      woken();
    });
    // A click or tap on the panel is the panel's, never the program's.
    panelCanvas.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      const rect = panelCanvas.getBoundingClientRect();
      const x = Math.floor((event.clientX - rect.left) * PanelW / rect.width);
      const y = Math.floor((event.clientY - rect.top) * H / rect.height);
      panelPresses.push([Math.max(0, Math.min(PanelW - 1, x)), Math.max(0, Math.min(H - 1, y))]);
      woken();
    });
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    canvas.addEventListener('mousedown', (event) => {
      event.preventDefault();
      place(event);
      const bit = event.button === 2 ? 2 : event.button === 0 ? 1 : 0;
      pointer.buttons |= bit;
      pointer.latched |= bit;  // a click within a wait shorter than one poll is still seen once
      woken();
    });
    document.addEventListener('mousemove', (event) => { if (canvas) place(event); });
    document.addEventListener('mouseup', (event) => {
      place(event);
      pointer.buttons &= event.button === 2 ? ~2 : event.button === 0 ? ~1 : ~0;
      woken();
    });
    document.getElementById('restart').addEventListener('click', () => { restartRequested = true; });
  }

  // Input waits begun so far: a test sends its next key only once the program waits for it.
  let waits = 0;
  window.quorvellanWaits = () => waits;

  // The program's visible text, for tests: 25 rows.
  window.quorvellanScreenText = () =>
    UTF8ToString(Module._quorvellan_screen_text()).split('\n').slice(0, 25);
  // The screen's or the panel's pixels as drawn, one for each of the program's, for tests: RGBA.
  window.quorvellanPixels = (which) => {
    const source = which === 'panel' ? panelPage : page;
    return Array.from(source.getContext('2d').getImageData(0, 0, source.width, H).data);
  };

  return {
    attach,
    // A press that came and went while the program was busy goes with the queued keys: only a
    // button still held reaches the new wait.
    waitReady() {
      waits += 1;
      pointer.latched = 0;
    },
    nextKey() { return keys.length ? keys.shift() : null; },
    // Resolves when a key, a button or a request for the panel comes, or after `ms` milliseconds
    // unless it is negative; at once when a key or a request already waits.
    nextEvent(ms) {
      if (keys.length || panelToggles || panelPresses.length) return Promise.resolve();
      return new Promise((resolve) => {
        const timer = ms >= 0 ? setTimeout(() => wake(), ms) : null;
        wake = () => {
          wake = null;
          clearTimeout(timer);
          resolve();
        };
      });
    },
    // Buttons down now or pressed since the last read: bit 0 left, bit 1 right.
    readPointer() {
      const buttons = pointer.buttons | pointer.latched;
      pointer.latched = 0;
      return buttons;
    },
    pointer,
    showPointer(visible) { canvas.style.cursor = visible ? 'default' : 'none'; },
    draw(rgba) {
      image.data.set(rgba);
      page.getContext('2d').putImageData(image, 0, 0);
      present();
    },
    drawPanel(rgba) {
      panelImage.data.set(rgba);
      panelPage.getContext('2d').putImageData(panelImage, 0, 0);
      present(panelCanvas, panelPage);
    },
    showPanel(shown) {
      panelShown = shown;
      panelCanvas.hidden = !shown;
      document.getElementById('panel-button').setAttribute('aria-pressed', String(shown));
      fit();
    },
    takePanelPress() { return panelPresses.length ? panelPresses.shift() : null; },
    takePanelToggle() {
      if (!panelToggles) return false;
      panelToggles -= 1;
      return true;
    },
    // The live region: what the screen now says, for a screen reader to read out.
    speak(text) { document.getElementById('spoken').textContent = text; },
    ended(message) {
      document.getElementById('ended-text').textContent = message;
      document.getElementById('ended').hidden = false;
      restartRequested = false;
    },
    takeRestart() {
      if (!restartRequested) return false;
      restartRequested = false;
      document.getElementById('ended').hidden = true;
      return true;
    },
  };
})();
