// The page's side of the game (src/web/WebPlatform.h): draws what the game reports, one absolutely
// placed element per control, and queues the player's input as lines the game's loop runs.
// The address chooses the run: index.html (the game), ?record (the game, its recording offered
// as a download when it ends), ?play=URL[&files=A,B] (the scenario at URL played as fast as the
// game's virtual clock goes, with the files A, B of its NAME.files folder; its transcript lands
// in #transcript and on the console).
'use strict';

var Module = (function () {
  const query = new URLSearchParams(location.search);
  const screen = document.getElementById('screen');
  const views = new Map();  // id -> {el, client, data}
  const inputs = [];
  let wake = null;
  let top = 10;
  let activeId = 0;
  let openMenu = null;
  const popups = [];  // open message boxes and dialogs, innermost last

  function post(line) {
    inputs.push(line);
    if (wake) wake();
  }

  // A move of the mouse: the game hears of every one, as on the desktop, but moves that come
  // faster than it takes them are one move.
  function postMove(line) {
    if (inputs[inputs.length - 1] !== line) post(line);
  }

  function el(tag, cls, parent) {
    const e = document.createElement(tag);
    if (cls) e.className = cls;
    if (parent) parent.appendChild(e);
    return e;
  }

  // A caption with its access key ("&Файл"): the letter underlined, "&&" an ampersand.
  function setCaption(e, caption) {
    e.textContent = '';
    let text = '';
    for (let i = 0; i < caption.length; ++i) {
      if (caption[i] === '&' && i + 1 < caption.length) {
        ++i;
        if (caption[i] !== '&') {
          e.append(text);
          text = '';
          el('u', null, e).textContent = caption[i];
          continue;
        }
      }
      text += caption[i];
    }
    e.append(text);
  }

  function accessKey(caption) {
    const m = /&([^&])/.exec(caption.replace(/&&/g, ''));
    return m ? m[1].toLowerCase() : '';
  }

  function fontCss(e, f) {
    const families = {'ms sans serif': 'Tahoma', 'arial': 'Liberation Sans',
                      'courier new': 'Liberation Mono', 'courier': 'Liberation Mono',
                      'times new roman': 'Liberation Serif'};
    const family = families[f.family.toLowerCase()] || f.family;
    e.style.fontFamily = `"${family}", Tahoma, "Liberation Sans", sans-serif`;
    e.style.fontSize = f.size + 'px';
    e.style.fontWeight = f.bold ? 'bold' : 'normal';
    e.style.fontStyle = f.italic ? 'italic' : 'normal';
    e.style.textDecoration = [f.underline ? 'underline' : '', f.strike ? 'line-through' : '']
      .join(' ').trim() || 'none';
    e.style.color = f.color;
  }

  function place(e, b) {
    e.style.left = b[0] + 'px';
    e.style.top = b[1] + 'px';
    e.style.width = Math.max(b[2], 0) + 'px';
    e.style.height = Math.max(b[3], 0) + 'px';
  }

  // ---- Forms ----

  function makeForm(d) {
    const e = el('div', 'window', screen);
    e.dataset.name = d.name;
    const title = el('div', 'title', e);
    el('span', 'caption', title);
    const close = el('button', 'close', title);
    close.textContent = '×';
    close.tabIndex = -1;
    close.addEventListener('click', () => post(`close ${d.name}`));
    const menubar = el('div', 'menubar', e);
    const client = el('div', 'client', e);
    e.addEventListener('mousedown', () => closeMenus(), true);
    // The player drags a window by its title bar, as on the desktop; the game is not told.
    title.addEventListener('mousedown', ev => {
      if (ev.button !== 0 || ev.target.tagName === 'BUTTON') return;
      const dx = ev.clientX - e.offsetLeft;
      const dy = ev.clientY - e.offsetTop;
      const move = m => {
        e.style.left = (m.clientX - dx) + 'px';
        e.style.top = Math.max(m.clientY - dy, 0) + 'px';
      };
      const drop = () => {
        removeEventListener('mousemove', move);
        removeEventListener('mouseup', drop);
      };
      addEventListener('mousemove', move);
      addEventListener('mouseup', drop);
      ev.preventDefault();
    });
    client.addEventListener('contextmenu', ev => {
      const v = views.get(d.id);
      if (!v.data.popup) return;
      ev.preventDefault();
      showMenu(v.data.popup, ev.clientX, ev.clientY);
    });
    return {el: e, client, title, menubar};
  }

  function renderForm(v, d) {
    v.title.querySelector('.caption').textContent = d.caption;
    const b = d.bounds;
    // A window the player has dragged stays where it is until the game moves it.
    if (!v.at || v.at[0] !== b[0] || v.at[1] !== b[1]) {
      v.el.style.left = b[0] + 'px';
      v.el.style.top = b[1] + 'px';
      v.at = [b[0], b[1]];
    }
    v.el.style.width = b[2] + 'px';
    v.el.style.height = b[3] + 'px';
    v.menubar.style.display = d.menu ? 'flex' : 'none';
    if (d.menu) buildMenuBar(v.menubar, d.menu);
    v.client.style.width = d.clientWidth + 'px';
    v.client.style.height = d.clientHeight + 'px';
    v.client.style.background = d.color;
    fontCss(v.client, d.font);
    const wasShown = v.el.style.display === 'block';
    v.el.style.display = d.visible ? 'block' : 'none';
    if (d.visible && !wasShown) v.el.style.zIndex = d.stayOnTop ? 100000 + (++top) : ++top;
  }

  // ---- Menus ----

  function closeMenus() {
    if (openMenu) openMenu.remove();
    openMenu = null;
    document.querySelectorAll('.menubar .open').forEach(x => x.classList.remove('open'));
  }

  function menuList(item, x, y, parent) {
    const list = el('div', 'menu', parent || document.body);
    list.style.left = x + 'px';
    list.style.top = y + 'px';
    for (const child of item.items) {
      if (!child.visible) continue;
      if (child.caption === '-') {
        el('div', 'separator', list);
        continue;
      }
      const row = el('div', 'item' + (child.enabled ? '' : ' disabled'), list);
      el('span', 'check', row).textContent = child.checked ? '✓' : '';
      setCaption(el('span', 'text', row), child.caption);
      el('span', 'shortcut', row).textContent = child.shortcut;
      el('span', 'arrow', row).textContent = child.items.length ? '►' : '';
      row.dataset.key = accessKey(child.caption);
      row.addEventListener('mouseenter', () => {
        list.querySelectorAll(':scope > .menu').forEach(m => m.remove());
        if (child.items.length && child.enabled) {
          menuList(child, row.offsetLeft + row.offsetWidth - 2, row.offsetTop, list);
        }
      });
      row.addEventListener('click', ev => {
        ev.stopPropagation();
        if (!child.enabled || child.items.length) return;
        closeMenus();
        post(`menu ${child.path}`);
      });
    }
    return list;
  }

  function showMenu(item, x, y) {
    closeMenus();
    openMenu = menuList(item, x, y);
    openMenu.style.zIndex = 1000000;
  }

  function buildMenuBar(bar, root) {
    bar.textContent = '';
    for (const item of root.items) {
      if (!item.visible) continue;
      const entry = el('div', 'entry' + (item.enabled ? '' : ' disabled'), bar);
      setCaption(entry, item.caption);
      entry.dataset.key = accessKey(item.caption);
      entry.addEventListener('mousedown', ev => {
        ev.stopPropagation();
        ev.preventDefault();
        const wasOpen = entry.classList.contains('open');
        closeMenus();
        if (wasOpen || !item.enabled) return;
        if (!item.items.length) {
          post(`menu ${item.path}`);
          return;
        }
        const r = entry.getBoundingClientRect();
        showMenu(item, r.left, r.bottom);
        entry.classList.add('open');
      });
    }
  }

  // ---- Controls ----

  const makers = {
    Button: d => {
      const e = el('button', 'button');
      // A click from the keyboard (Space, Enter on the focused button) has no pointer detail.
      e.addEventListener('click', ev => post(`${ev.detail === 0 ? 'press' : 'click'} ${d.path}`));
      return e;
    },
    RadioButton: d => {
      const e = el('label', 'radio');
      const input = el('input', null, e);
      input.type = 'radio';
      el('span', 'text', e);
      input.addEventListener('click', ev => {
        ev.preventDefault();
        post(`click ${d.path}`);
      });
      return e;
    },
    Edit: d => {
      const e = el('input', 'edit');
      e.type = 'text';
      e.addEventListener('input', () => post(`edit ${d.path} ${e.value}`));
      return e;
    },
    Memo: d => {
      const e = el('textarea', 'memo');
      e.addEventListener('input', () => post(`edit ${d.path} ${e.value.replace(/\n/g, '\r')}`));
      return e;
    },
    TrackBar: d => {
      const e = el('input', 'trackbar');
      e.type = 'range';
      e.addEventListener('input', () => post(`slide ${d.path} ${e.value}`));
      return e;
    },
    Link: d => {
      const e = el('div', 'link');
      e.addEventListener('click', () => post(`click ${d.path}`));
      return e;
    },
  };
  makers.SpeedButton = d => {
    const e = makers.Button(d);
    e.tabIndex = -1;
    e.classList.add('speed');
    return e;
  };

  function makeControl(d) {
    const make = makers[d.kind];
    const e = make ? make(d) : el('div');
    // A click belongs to the innermost control alone, not to the panels around it.
    e.addEventListener('click', ev => ev.stopPropagation());
    e.classList.add('control', d.kind.toLowerCase());
    e.dataset.name = d.name;
    if (!make) e.addEventListener('click', () => post(`click ${d.path}`));
    // A move over the control itself, not over a control inside it (the main panel's million
    // check runs only over its bare face).
    e.addEventListener('mousemove', ev => {
      if (ev.target.closest('.control') === e) postMove(`hover ${d.path}`);
    });
    e.addEventListener('contextmenu', ev => {
      const v = views.get(d.id);
      if (!v.data.popup) return;
      ev.preventDefault();
      ev.stopPropagation();
      showMenu(v.data.popup, ev.clientX, ev.clientY);
    });
    return {el: e, client: e};
  }

  const painters = {
    Button: (e, d) => {
      setCaption(e, d.caption);
      e.classList.toggle('default', d.default);
      e.disabled = !d.enabled;
      if (d.glyph) e.classList.add('glyph-' + d.glyph);
    },
    RadioButton: (e, d) => {
      setCaption(e.querySelector('.text'), d.caption);
      e.querySelector('input').checked = d.checked;
      e.querySelector('input').disabled = !d.enabled;
    },
    Edit: (e, d) => {
      if (e.value !== d.caption) e.value = d.caption;
      e.disabled = !d.enabled;
    },
    Memo: (e, d) => {
      const text = d.caption.replace(/\n$/, '');
      if (e.value !== text) e.value = text;
      e.readOnly = d.readOnly;
      e.style.overflowY = d.scrollBar ? 'scroll' : 'hidden';
    },
    StatusBar: (e, d) => {
      e.textContent = '';
      for (const p of d.panels) {
        const cell = el('div', 'panel', e);
        cell.textContent = p.text;
        if (p.width) cell.style.width = p.width + 'px';
        else cell.style.flex = '1';
      }
    },
    Gauge: (e, d) => {
      let bar = e.querySelector('.bar') || el('div', 'bar', e);
      const span = Math.max(d.max - d.min, 1);
      bar.style.width = (100 * (d.position - d.min) / span) + '%';
    },
    TrackBar: (e, d) => {
      e.min = d.min;
      e.max = d.max;
      e.value = d.position;
      e.disabled = !d.enabled;
    },
    Image: (e, d) => {
      e.style.backgroundImage = d.picture ? `url("${d.picture}")` : 'none';
    },
    GroupBox: (e, d) => {
      const legend = e.querySelector(':scope > .legend') || el('span', 'legend', e);
      // An empty caption keeps its line's height, unseen.
      setCaption(legend, d.caption || '\u00a0');
      legend.style.visibility = d.caption ? '' : 'hidden';
      e.style.setProperty('--half', Math.floor(legend.offsetHeight / 2) + 'px');
    },
  };
  painters.SpeedButton = painters.Button;
  painters.ProgressBar = painters.Gauge;
  const captioned = e => (e, d) => setCaption(e, d.caption);
  painters.Label = captioned();
  painters.Link = captioned();
  painters.Panel = (e, d) => {
    const text = e.querySelector(':scope > .text') || el('span', 'text', e);
    text.textContent = d.caption;
  };

  function renderControl(v, d) {
    const e = v.el;
    const parent = views.get(d.parent);
    if (parent && e.parentNode !== parent.client) parent.client.appendChild(e);
    if (d.autoSize && (d.kind === 'Label' || d.kind === 'Link')) {
      e.style.left = d.bounds[0] + 'px';
      e.style.top = d.bounds[1] + 'px';
      e.style.width = 'auto';
      e.style.height = 'auto';
    } else {
      place(e, d.bounds);
    }
    e.style.display = d.visible && d.kind !== 'MediaPlayer' ? '' : 'none';
    fontCss(e, d.font);
    // A control shows its parent's face unless it has a colour of its own; text boxes are white.
    const white = d.kind === 'Edit' || d.kind === 'Memo';
    const faced = ['Button', 'SpeedButton', 'StatusBar'].includes(d.kind);
    e.style.backgroundColor = d.ownColor ? d.color : white ? '#ffffff' : faced ? '' : 'transparent';
    if (!faced) e.style.textAlign = d.align;
    e.style.whiteSpace = d.wordWrap ? 'pre-wrap' : 'pre';
    e.classList.toggle('disabled', !d.enabled);
    e.title = d.hint;
    (painters[d.kind] || (() => {}))(e, d);
  }

  // A line of labels: the auto-sized one-line labels of one parent at one design top, in the
  // design's left-to-right order. Each is pushed right, as far as needed, by the visible label
  // just before it (a label at the same left is neither before nor after it) whose text has grown
  // into it, by a space more, as the desktop places them.
  const spaces = new Map();  // font -> width of a space
  function spaceWidth(e) {
    const font = getComputedStyle(e).font;
    if (!spaces.has(font)) {
      const context = document.createElement('canvas').getContext('2d');
      context.font = font;
      spaces.set(font, context.measureText(' ').width);
    }
    return spaces.get(font);
  }

  const inLine = d => (d.kind === 'Label' || d.kind === 'Link') && d.autoSize && !d.wordWrap;
  const lineOf = d => `${d.parent} ${d.bounds[1]}`;

  // Places again the lines whose keys (lineOf) `touched` holds.
  function pushLines(touched) {
    if (!touched.size) return;
    const lines = new Map();
    for (const v of views.values()) {
      const d = v.data;
      if (!d || !inLine(d)) continue;
      const key = lineOf(d);
      if (!touched.has(key)) continue;
      v.line = key;
      if (!lines.has(key)) lines.set(key, []);
      lines.get(key).push(v);
    }
    for (const line of lines.values()) {
      line.sort((a, b) => a.data.bounds[0] - b.data.bounds[0]);
      line.forEach((v, i) => {
        const left = v.data.bounds[0];
        let before = null;
        for (let j = i - 1; j >= 0 && !before; --j) {
          if (line[j].data.bounds[0] < left) before = line[j];
        }
        let at = left;
        if (before && before.data.visible) {
          const end = before.el.offsetLeft + before.el.offsetWidth;
          if (end > left) at = end + Math.round(spaceWidth(v.el));
        }
        v.el.style.left = at + 'px';
      });
    }
  }

  // ---- Message boxes and dialogs ----

  function centred(box) {
    box.style.zIndex = 900000 + popups.length;
    box.style.left = Math.max((screen.clientWidth - box.offsetWidth) / 2, 0) + 'px';
    box.style.top = Math.max((screen.clientHeight - box.offsetHeight) / 2, 0) + 'px';
  }

  function popupWindow(title) {
    const box = el('div', 'window popup', screen);
    box.style.display = 'block';
    const bar = el('div', 'title', box);
    el('span', 'caption', bar).textContent = title;
    const body = el('div', 'body', box);
    return {box, body};
  }

  const buttonCaptions = {OK: 'OK', Yes: '&Да', No: '&Нет', Cancel: 'Отмена'};

  function openBox(d) {
    const {box, body} = popupWindow(d.title);
    const row = el('div', 'message', body);
    el('div', 'icon icon-' + d.icon, row);
    el('div', 'text', row).textContent = d.text;
    const buttons = el('div', 'buttons', body);
    for (const name of d.buttons) {
      const b = el('button', 'button', buttons);
      setCaption(b, buttonCaptions[name] || name);
      b.addEventListener('click', () => post(`answer ${name}`));
      if (name === d.defaultButton) b.classList.add('default');
    }
    popups.push({id: d.id, box, kind: 'box'});
    centred(box);
    (buttons.querySelector('.default') || buttons.firstChild).focus();
  }

  function openDialog(d) {
    const {box, body} = popupWindow(d.title || ({open: 'Открыть', save: 'Сохранить как',
                                                   font: 'Шрифт', color: 'Цвет'})[d.dialog]);
    let answer = () => post('cancel');
    if (d.dialog === 'open' || d.dialog === 'save') {
      el('div', 'label', body).textContent = 'Сохранённые игры:';
      const list = el('select', 'files', body);
      list.size = 8;
      for (const f of d.files) el('option', null, list).textContent = f;
      el('div', 'label', body).textContent = 'Имя файла:';
      const name = el('input', 'edit', body);
      list.addEventListener('change', () => { name.value = list.value; });
      list.addEventListener('dblclick', () => answer());
      answer = () => name.value ? post(`file ${name.value}`) : null;
      const tools = el('div', 'buttons', body);
      const importButton = el('button', 'button', tools);
      importButton.textContent = 'Импорт…';
      importButton.addEventListener('click', () => importSave(list, name));
      const exportButton = el('button', 'button', tools);
      exportButton.textContent = 'Экспорт';
      exportButton.addEventListener('click', () => exportSave(name.value));
      setTimeout(() => name.focus(), 0);
    } else if (d.dialog === 'font') {
      const row = (label, input) => {
        const line = el('label', 'field', body);
        el('span', null, line).textContent = label;
        line.appendChild(input);
        return input;
      };
      const family = row('Шрифт:', el('select', 'edit'));
      for (const name of ['MS Sans Serif', 'Arial', 'Courier New', 'Times New Roman']) {
        el('option', null, family).textContent = name;
      }
      family.value = d.font.family;
      const size = row('Размер:', el('input', 'edit'));
      size.type = 'number';
      size.value = d.font.size;
      const styles = [['b', 'Жирный', d.font.bold], ['i', 'Курсив', d.font.italic],
                      ['u', 'Подчёркнутый', d.font.underline],
                      ['s', 'Зачёркнутый', d.font.strike]]
        .map(([letter, label, on]) => {
          const box = row(label, el('input'));
          box.type = 'checkbox';
          box.checked = on;
          return [letter, box];
        });
      const color = row('Цвет:', el('input'));
      color.type = 'color';
      color.value = d.font.color;
      answer = () => {
        const style = styles.filter(([, box]) => box.checked).map(([l]) => l).join('') || '-';
        post(`font ${Number(size.value) || d.font.size} ${color.value} ${style} ${family.value}`);
      };
    } else if (d.dialog === 'color') {
      const pick = el('input', null, body);
      pick.type = 'color';
      pick.value = d.color;
      answer = () => post(`color ${pick.value}`);
    }
    const buttons = el('div', 'buttons', body);
    const ok = el('button', 'button default', buttons);
    ok.textContent = d.dialog === 'save' ? 'Сохранить' : d.dialog === 'open' ? 'Открыть' : 'OK';
    ok.addEventListener('click', () => answer());
    const cancel = el('button', 'button', buttons);
    cancel.textContent = 'Отмена';
    cancel.addEventListener('click', () => post('cancel'));
    box.addEventListener('keydown', ev => {
      if (ev.key === 'Enter') answer();
      else if (ev.key === 'Escape') post('cancel');
      else return;
      ev.preventDefault();
      ev.stopPropagation();
    });
    popups.push({id: d.id, box, kind: 'dialog'});
    centred(box);
  }

  function closePopup(id) {
    const at = popups.findIndex(p => p.id === id);
    if (at < 0) return;
    popups[at].box.remove();
    popups.splice(at, 1);
  }

  // ---- Saved games: the browser's storage, import and export as files of the player's disk ----

  function importSave(list, name) {
    const chooser = el('input');
    chooser.type = 'file';
    chooser.addEventListener('change', async () => {
      const file = chooser.files[0];
      if (!file) return;
      Module.FS.writeFile(file.name, new Uint8Array(await file.arrayBuffer()));
      el('option', null, list).textContent = file.name;
      name.value = file.name;
      persist();
    });
    chooser.click();
  }

  function download(bytes, fileName) {
    const a = el('a');
    a.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    a.download = fileName;
    document.body.appendChild(a);
    a.click();
    a.remove();
  }

  function exportSave(fileName) {
    if (fileName && Module.FS.analyzePath(fileName).exists) {
      download(Module.FS.readFile(fileName), fileName);
    }
  }

  let persisting = false;
  function persist() {
    if (persisting || query.has('play')) return;
    persisting = true;
    Module.FS.syncfs(false, () => {
      persisting = false;
      document.body.dataset.persisted = String(Date.now());
    });
  }

  // ---- Keyboard ----

  function chord(ev) {
    let key = ev.key;
    if (/^Key[A-Z]$/.test(ev.code)) key = ev.code.slice(3);
    else if (/^Digit[0-9]$/.test(ev.code)) key = ev.code.slice(5);
    else if (key === 'Escape') key = 'Esc';
    else if (key === ' ') key = 'Space';
    return (ev.ctrlKey ? 'Ctrl+' : '') + (ev.altKey ? 'Alt+' : '') +
      (ev.shiftKey && key.length > 1 ? 'Shift+' : '') + key;
  }

  function accessTarget(form, letter) {
    for (const [, v] of views) {
      const d = v.data;
      if (!d || d.kind === 'Form' || d.kind === 'Label' || !d.visible || !d.enabled) continue;
      if (!form.client.contains(v.el) || v.el.offsetParent === null) continue;
      if (accessKey(d.caption) === letter) return d;
    }
    return null;
  }

  document.addEventListener('keydown', ev => {
    const popup = popups[popups.length - 1];
    if (popup) {
      if (popup.kind === 'box' && (ev.key === 'Enter' || ev.key === 'Escape')) {
        ev.preventDefault();
        post(`answer ${ev.key === 'Enter' ? 'Enter' : 'Esc'}`);
      }
      return;
    }
    const form = views.get(activeId);
    if (!form) return;
    if (ev.key === 'Escape' && openMenu) {
      closeMenus();
      return;
    }
    if (ev.altKey && ev.key.length === 1) {
      const letter = ev.key.toLowerCase();
      const entry = [...form.menubar.children].find(x => x.dataset.key === letter);
      if (entry) {
        entry.dispatchEvent(new MouseEvent('mousedown'));
        ev.preventDefault();
        return;
      }
      const target = accessTarget(form, letter);
      if (target) {
        post(`click ${target.path}`);
        ev.preventDefault();
        return;
      }
    }
    if (openMenu && ev.key.length === 1) {
      const row = [...openMenu.querySelectorAll(':scope > .item')]
        .find(x => x.dataset.key === ev.key.toLowerCase());
      if (row) row.click();
      return;
    }
    const focused = document.activeElement;
    if (ev.key === 'Enter' && focused && focused.tagName === 'BUTTON') return;
    if (ev.key === 'Enter' || ev.key === 'Escape' || ev.ctrlKey || /^F[0-9]+$/.test(ev.key)) {
      post(`key ${form.data.name} ${chord(ev)}`);
      if (ev.key !== 'Escape') ev.preventDefault();
    }
  });

  // ---- Sound: Web Audio ----

  let audio = null;
  const players = new Map();  // file -> {buffer, source}
  const started = [];  // the sounds started, in order: for the page's test
  async function sound(file) {
    audio = audio || new AudioContext();
    let p = players.get(file);
    if (!p) {
      p = {buffer: null, source: null};
      players.set(file, p);
      const response = await fetch(file);
      p.buffer = await audio.decodeAudioData(await response.arrayBuffer());
    }
    return p;
  }

  // The music, rendered at build time (music.ogg), streamed by an audio element. Its end is
  // reported to the game as the player's device reports it.
  let music = null;
  function playMusic(op) {
    if (!music) {
      music = new Audio('music.ogg');
      music.addEventListener('ended', () => post('ended music'));
    }
    if (op === 1 || op === 3) music.play().catch(() => {});
    else music.pause();
  }

  const page = {
    render(batch) {
      for (const d of batch) {
        if (d.kind === 'Active') {
          activeId = d.id;
          for (const [id, v] of views) {
            if (v.title) v.el.classList.toggle('active', id === d.id);
          }
          const v = views.get(d.id);
          if (v && v.el.style.display === 'block' && !v.el.classList.contains('raised')) {
            v.el.style.zIndex = ++top + (v.data.stayOnTop ? 100000 : 0);
          }
          continue;
        }
        if (d.kind === 'Box') { openBox(d); continue; }
        if (d.kind === 'Dialog') { openDialog(d); continue; }
        if (d.kind === 'BoxClosed' || d.kind === 'DialogClosed') {
          closePopup(d.id);
          persist();
          continue;
        }
        if (d.kind === 'Gone') {
          const v = views.get(d.id);
          if (v) v.el.remove();
          views.delete(d.id);
          continue;
        }
        if (d.kind === 'Ended') {
          screen.classList.add('ended');
          continue;
        }
        let v = views.get(d.id);
        if (!v) {
          v = d.kind === 'Form' ? makeForm(d) : makeControl(d);
          views.set(d.id, v);
        }
        v.data = d;
        if (d.kind === 'Form') renderForm(v, d);
        else renderControl(v, d);
      }
      // The lines of the labels just drawn, and the lines they were on before.
      const touched = new Set();
      for (const d of batch.filter(inLine)) {
        touched.add(lineOf(d));
        if (views.get(d.id).line) touched.add(views.get(d.id).line);
      }
      pushLines(touched);
      document.body.dataset.drawn = String((Number(document.body.dataset.drawn) || 0) + 1);
    },
    nextInput() { return inputs.length ? inputs.shift() : null; },
    wait(ms) {
      return new Promise(resolve => {
        const done = () => {
          clearTimeout(timer);
          wake = null;
          resolve();
        };
        const timer = setTimeout(done, ms);
        wake = done;
      });
    },
    openAddress(address) {
      const opened = window.open(address, '_blank');
      if (opened) opened.opener = null;
      return !!opened || address.startsWith('mailto:');
    },
    media(file, op, music) {
      // 0 open, 1 play, 2 pause, 3 resume, 4 stop (which keeps the place)
      if (op === 0) return;
      if (music) {
        playMusic(op);
        return;
      }
      sound(file).then(p => {
        if (p.source) p.source.stop();
        p.source = null;
        if (op !== 1) return;
        p.source = audio.createBufferSource();
        p.source.buffer = p.buffer;
        p.source.connect(audio.destination);
        p.source.start();
        started.push(file);
      }).catch(() => {});
    },
    beep() {
      try {
        audio = audio || new AudioContext();
        const o = audio.createOscillator();
        o.frequency.value = 800;
        o.connect(audio.destination);
        o.start();
        o.stop(audio.currentTime + 0.1);
      } catch (e) { /* no sound device */ }
    },
    // Where the music is (seconds), or null while none plays: for the page's test.
    musicTime() { return music && !music.paused ? music.currentTime : null; },
    // The sounds started so far (their files), for the page's test.
    soundsStarted() { return started.slice(); },
    width() { return screen.clientWidth; },
    height() { return screen.clientHeight; },
    transcript(text, status) {
      const out = document.getElementById('transcript');
      out.textContent = text;
      out.dataset.status = String(status);
      out.dataset.ms = String(performance.now() - playStart);
      console.log(text);
    },
    recorded(file) {
      const link = document.getElementById('recording');
      const bytes = Module.FS.readFile(file);
      link.href = URL.createObjectURL(new Blob([bytes], {type: 'text/plain'}));
      link.download = 'zubrix-recording.scn';
      link.style.display = 'inline';
    },
  };

  let playStart = 0;  // when the played scenario started (the play's milliseconds in #transcript)

  async function start() {
    const FS = Module.FS;
    const play = query.get('play');
    if (play !== null) {
      const text = await (await fetch(play)).text();
      FS.mkdir('/play');
      FS.chdir('/play');
      FS.writeFile('/play/scenario.scn', text);
      // &files=A,B: the scenario's files (beside it in NAME.files/) in the folder it plays in.
      const files = (query.get('files') || '').split(',').filter(f => f);
      for (const file of files) {
        const url = play.replace(/\.scn$/, '.files/') + encodeURIComponent(file);
        FS.writeFile(file, new Uint8Array(await (await fetch(url)).arrayBuffer()));
      }
      playStart = performance.now();
      Module.callMain(['--play', '/play/scenario.scn']);
      return;
    }
    FS.mkdir('/saves');
    FS.mount(Module.IDBFS, {}, '/saves');
    await new Promise(resolve => FS.syncfs(true, resolve));
    FS.chdir('/saves');
    setInterval(persist, 2000);
    addEventListener('pagehide', persist);
    Module.callMain(query.has('record') ? ['--record', '/recording.scn'] : []);
  }

  return {
    page,
    print: text => console.log(text),
    printErr: text => console.warn(text),
    onRuntimeInitialized: () => { start(); },
  };
})();
